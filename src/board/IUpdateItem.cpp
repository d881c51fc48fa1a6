/*
 * Links and unlinks controllers in constant time, and keeps a running walk valid by adjusting its
 * next stop.
 */
#include "board/IUpdateItem.h"

#include "common/TypeName.h"

namespace thicket {

std::string IUpdateItem::DescribeLeftover() const
{
    return "Item in update list: " + TypeNameOf(*this);
}

void UpdateList::AddLast(IUpdateItem& item)
{
    Remove(item);
    item.previous = tail;
    item.linked = true;
    (tail ? tail->next : head) = &item;
    tail = &item;
    // During a walk, no next stop means the visitor is at the tail, so the new item becomes the
    // next stop.
    if (!upcoming)
        upcoming = &item;
    ++count;
}

void UpdateList::Remove(IUpdateItem& item)
{
    if (!item.linked)
        return;
    // Must happen before item.next is cleared below.
    if (upcoming == &item)
        upcoming = item.next;
    (item.previous ? item.previous->next : head) = item.next;
    (item.next ? item.next->previous : tail) = item.previous;
    item.previous = nullptr;
    item.next = nullptr;
    item.linked = false;
    --count;
}

} // namespace thicket
