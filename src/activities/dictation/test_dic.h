#pragma once

#include "platform/platform.h"

namespace varnel {

/// A developer's launcher that loads the Dictation alone. No screen of the app leads to it.
class testDic : public Component {
    Q_OBJECT

public:
    SCENE_NODE(InputField, bookField)
    SCENE_NODE(InputField, lessonField)

    /// Does nothing unless the fields hold a book from 1 to 4 and a lesson from 1 to 12.
    Q_INVOKABLE void launch();
};

} // namespace varnel
