#pragma once

#include <QImage>
#include <QQuickItem>

namespace varnel {

/// Shows a drawing from art/, rendered once at the size it has on the screen, or pixels that code
/// gives it. Its implicit size is the drawing's. Animate its scale rather than its size or colour:
/// those render the drawing again.
///
///     Picture { source: "login/cloud"; width: 300; height: 120 }
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    /// Multiplies the drawing's colours.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    /// Swaps single colours: `recolor: ({ "#4CB944": "#F58A34" })`.
    Q_PROPERTY(QVariantMap recolor MEMBER recolor_ NOTIFY changed)
    Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY changed)
    /// The share that is drawn, from the left or, with fillUpwards, from the bottom.
    Q_PROPERTY(double fillAmount MEMBER fillAmount_ NOTIFY changed)
    Q_PROPERTY(bool fillUpwards MEMBER fillUpwards_ NOTIFY changed)
    Q_PROPERTY(bool raw MEMBER raw_ NOTIFY changed)
    /// Draws the picture and its children into one texture, which is drawn again only when one of
    /// them changes. Text over a picture that turns then costs nothing from frame to frame, where
    /// the software renderer would otherwise rasterise every glyph anew at each new angle.
    Q_PROPERTY(bool flattened READ isFlattened WRITE setFlattened NOTIFY changed)

public:
    enum Fit { Stretch, Contain, Cover };
    Q_ENUM(Fit)

    Picture();

    QString source() const { return source_; }
    void setSource(const QString& path);
    void setPixels(const QImage& pixels);
    bool isFlattened() const { return flattened_; }
    void setFlattened(bool flattened);

    /// How many of the screen's pixels one of the item's covers, leaving node scales aside.
    static double zoomAt(QQuickItem& item);
    /// For when the canvas is shown at another scale.
    static void redrawAllBelow(QQuickItem& root);

signals:
    void changed();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    QRectF drawnArea() const;
    /// The pixels to stretch over a drawn area of that size.
    virtual QImage imageFor(QSizeF size);

private:
    QRectF filledArea() const;
    /// Keeps the flattened texture as sharp as the picture's own rendering.
    void fitLayer();
    void drawLayerAgain();

    QString source_;
    QImage pixels_;
    QColor color_ = Qt::white;
    QVariantMap recolor_;
    Fit fit_ = Stretch;
    double fillAmount_ = 1;
    bool fillUpwards_ = false;
    bool raw_ = false;
    bool flattened_ = false;
    qint64 shownImageKey_ = 0;
};

} // namespace varnel
