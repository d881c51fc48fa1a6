#include "board/IUpdateItem.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace thicket {

std::string IUpdateItem::DescribeLeftover() const
{
    const char* symbol = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return std::string("Item in update list: ") + (name ? name.get() : symbol);
}

void UpdateList::AddLast(IUpdateItem& item)
{
    Remove(item);
    item.previous = tail;
    item.linked = true;
    (tail ? tail->next : head) = &item;
    tail = &item;
    if (!upcoming)
        upcoming = &item;
    ++count;
}

void UpdateList::Remove(IUpdateItem& item)
{
    if (!item.linked)
        return;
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
