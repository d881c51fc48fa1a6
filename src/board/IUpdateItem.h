#pragma once

#include <string>

namespace thicket {

// A controller that the board advances once a frame, before the items, for as long as it is on the update list.
// It is its own list node: it is added by itself or its creator, and always removes itself.
class IUpdateItem {
public:
    IUpdateItem() = default;
    IUpdateItem(const IUpdateItem&) = delete;
    IUpdateItem& operator=(const IUpdateItem&) = delete;
    virtual ~IUpdateItem() = default;

    virtual void Update(float deltaTime) = 0;

    // Ends the controller at once: it gives back its visuals and its busy token, and leaves the list.
    virtual void Cleanup() = 0;

    // How the level's safety checks name this controller when they find it left on the list.
    virtual std::string DescribeLeftover() const;

    bool IsLinked() const { return linked; }

private:
    friend class UpdateList;

    IUpdateItem* previous = nullptr;
    IUpdateItem* next = nullptr;
    bool linked = false;
};

// The controllers that need frames, oldest first. It does not own them.
class UpdateList {
public:
    // A controller that is already on the list moves to its end.
    void AddLast(IUpdateItem& item);

    // Does nothing for a controller that is not on the list.
    void Remove(IUpdateItem& item);

    bool IsEmpty() const { return head == nullptr; }
    int Count() const { return count; }

    // Visits the controllers from head to tail. The visitor may remove any of them, and those it adds are visited
    // in the same walk. Walks do not nest.
    template <class Visitor>
    void ForEach(Visitor&& visit)
    {
        for (upcoming = head; upcoming != nullptr;) {
            IUpdateItem& item = *upcoming;
            upcoming = item.next;
            visit(item);
        }
    }

private:
    IUpdateItem* head = nullptr;
    IUpdateItem* tail = nullptr;
    IUpdateItem* upcoming = nullptr; // The next stop of the running walk; meaningless between walks.
    int count = 0;
};

} // namespace thicket
