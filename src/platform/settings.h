#pragma once

#include <QString>

namespace varnel {

/// What one run of the app works with. The app uses the values compiled in; the driver its own.
struct Settings {
    QString serviceRoot; ///< Scheme, host and port, without a path.
    QString stagingRoot;
    QString probeAddress;
    QString extraCertificate; ///< A PEM file trusted beside the system's certificates.
    QString mediaFolder;
    QString dataFolder;
    /// False keeps the run away from the speaker, the keychain, the browser and the screen saver.
    bool usesRealDevices = true;

    static Settings compiledIn();
};

/// The running app's settings; the compiled-in ones when no app runs.
const Settings& settings();
void useSettings(Settings chosen);

} // namespace varnel
