#pragma once

/// Marks a field that tools show but do not let anybody edit. It means nothing to the running game.
struct ReadOnlyAttribute {};
