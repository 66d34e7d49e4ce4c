#pragma once

#include "engine/core/Transform.h"
#include "game/shell/UIMessage.h"

// Makes the message service's object tree under `parent` and wires its fields:
//
//   UIMessage                 the toast stack (UIMessage, canvas group)
//     messageObj, messageObj (1), ...   toast slots: [0] Text, [1] Icon
//   MainText                  [0] Back, [1] TextBack/[0] Text, [2] MainTextRewardSlot
//     MainTextRewardSlot      [0] Back, [1] Icon, [2] Count
//   MainTextSmall             [0] Content: [0] Back, [1] Text, [2] Icon
//   panel                     canvas group; panelImg, panelName, panelDesc
//
// The banners and the panel start hidden; the slots are hidden at first start.
class UIMessageBuilder {
public:
    static UIMessage* Build(engine::Transform* parent, int maxMessageCount = 3);
};
