#pragma once

class NodeEntity;

/// What a card does: a second component beside its `NodeEntity`.
class INode {
public:
    virtual ~INode() = default;

    /// When the card is made, and again after each merge.
    virtual void Init(NodeEntity& building) = 0;
    virtual void ActiveBuilding() = 0;
};
