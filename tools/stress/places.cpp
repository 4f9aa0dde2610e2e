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

QString overlayOpen() {
    for (const Component* component : Component::all())
        for (const auto& [place, className] : overlays)
            if (component->inherits(className) && component->node().isActive())
                return place;
    return {};
}

} // namespace

QString placeOf(const Driver& app) {
    QString place = app.scenes().value(app.scenes().size() - 1, "no scene");
    if (const QString overlay = overlayOpen(); !overlay.isEmpty())
        place += " + " + overlay;
    for (const auto& [panel, marker] : panels)
        if (app.sees(marker))
            return place + " + " + panel;
    return place;
}

} // namespace varnel
