#pragma once

#include "playtest/bot/Hand.h"

/// Whether a card is new, worth upgrading, or stronger than one in the deck.
bool HasCollectionWork();
/// One press toward that, on the collection page or a card's popup. False when neither has any to offer.
bool TendCollection(Hand& hand);
