#pragma once

#include "driver/driver.h"
#include "platform/engine.h"

#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace varnel {

struct Driver::State {
    Options options;
    QTemporaryDir temporaryData;
    // Under a render control the window lays out and draws only when asked, which keeps runs
    // repeatable and spares the tests the drawing.
    QQuickRenderControl renderControl;
    QQuickWindow window{&renderControl};
    QImage picture;
    std::optional<Engine> engine;

    QStringList sounds;
    QPointF pointer;
    bool isPressed = false;
    int requestsGivenUp = 0;
};

/// Every item that is drawn, bottom first.
QList<QQuickItem*> shownItems(QQuickWindow& window);
bool isLabel(const QQuickItem& item);
QRectF windowArea(const QQuickItem& item);

} // namespace varnel
