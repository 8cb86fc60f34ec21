#pragma once

/// Marks a field as one to be read, never set, from outside. It changes nothing in the running game.
struct ReadOnlyAttribute {};
