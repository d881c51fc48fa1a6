#pragma once

#include "board/style/GameStyleItem.h"

#include <map>
#include <vector>

namespace thicket {

class ItemSetup;

// The records of one style, arranged for looking up. An item's index is its position among the style's items.
class GameStyleModel {
public:
    std::map<PropType, GameStyleItem> MapPropStyles;
    std::map<int, GameStyleItem> MapItemStyles;       // by group id
    std::map<int, engine::Color> MapColorFrameColors; // by group id
    std::map<int, int> MapItemIndexGroupId;
    GameStyleSpecific GameStyle;

    // From the scene's tables. Throws for a key given twice or a group id that is not positive.
    explicit GameStyleModel(thicket::GameStyle gameStyle);
    GameStyleModel(thicket::GameStyle gameStyle, const ItemSetup& setup);

    const std::vector<int>& GroupIds() const { return groupIds; }

    // 0 when the style has no such kind.
    int NoMatchItemGroupId() const { return noMatchItemGroupId; }
    int DropDownItemGroupId() const { return dropDownItemGroupId; }

private:
    void AddItem(const GameStyleItem& item);

    std::vector<int> groupIds;
    int noMatchItemGroupId = 0;
    int dropDownItemGroupId = 0;
};

} // namespace thicket
