#include "stress/places.h"

#include "platform/scene/component.h"

namespace varnel {
namespace {

/// The overlays of the book menu, by the class that runs each.
const std::array<std::pair<const char*, const char*>, 3> overlays{{
    {"ranking", "varnel::retornaInfo"},
    {"messages", "varnel::Mensagem"},
    {"report", "varnel::GraficosRelatorios"},
}};

/// Panels within a scene, by a node that only they show; the first that shows is named.
const std::array<std::pair<const char*, const char*>, 14> panels{{
    {"adult gate", "gateClose"},
    {"registration", "stepNext1"},
    {"registration", "stepNext2"},
    {"registration", "stepNext3"},
    {"registration", "stepBack4"},
    {"charts", "btnFecharGrafico"},
    {"calendar", "btnFecharCalendario"},
    {"settings", "btnFecharConfiguracoes"},
    {"no connection", "btnFecharSemInternet"},
    {"side menu", "PnlFundo"},
    {"activity panel", "playActivity"},
    {"map", "closeMap"},
    {"stage choice", "miniatura1"},
    {"game over", "telaGameOver"},
}};

/// Panels of the book menu itself, which an overlay covers.
bool isBeneathOverlays(const QString& panel) {
    return panel == "side menu" || panel == "settings" || panel == "no connection";
}

struct OpenOverlay {
    QString place;
    QString scene;
};

std::optional<OpenOverlay> overlayOpen() {
    for (const Component* component : Component::all())
        for (const auto& [place, className] : overlays)
            if (component->inherits(className) && component->node().isActive())
                return OpenOverlay{place, component->node().sceneName()};
    return std::nullopt;
}

} // namespace

QString placeOf(const Driver& app) {
    QString place = app.scenes().value(app.scenes().size() - 1, "no scene");
    const std::optional<OpenOverlay> overlay = overlayOpen();
    if (overlay)
        place += " + " + overlay->place;
    for (const auto& [panel, marker] : panels)
        if (app.sees(marker) && !(overlay && isBeneathOverlays(panel)))
            return place + " + " + panel;
    return place;
}

QString overlayBeneathAScene(const Driver& app) {
    const std::optional<OpenOverlay> overlay = overlayOpen();
    const bool isBeneath = overlay && !app.scenes().endsWith(overlay->scene);
    return isBeneath ? overlay->place : QString();
}

} // namespace varnel
