#pragma once

namespace varnel {

/// Static fields live as long as the app. The driver restarts the app inside one process, so a file
/// that has such fields says how they go back to their first values:
///
///     const ResetOnExit reset{[] { DLgs::idioma = DLgs::PADRAO; }};
struct ResetOnExit {
    explicit ResetOnExit(void (*reset)());
    static void runAll();
};

} // namespace varnel
