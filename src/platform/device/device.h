#pragma once

#include <QSizeF>
#include <QStringList>

namespace varnel::device {

enum class Kind { Desktop, Android, IPhone };
Kind kind();

/// The canvas, in its own pixels: 1280 x 720, or more along one side.
QSizeF screenSize();
/// On phones and tablets; on a desktop the app keeps its resizable window.
void enterFullScreen();
/// The display's mode as "1280 x 720 @ 60Hz".
QString resolutionText();
void setResolution(int width, int height);
/// Keeps the screen from sleeping while the app runs.
void keepAwake();
void openInBrowser(const QString& address);
/// The hardware, the system and the network interfaces, one line each.
QStringList describe();

} // namespace varnel::device
