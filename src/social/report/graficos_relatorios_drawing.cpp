/*
 * Draws the charts from the values that the loading code left in the member lists. Values and bars
 * are paired by position, and each bar node serves both as the Image whose fill grows and as the
 * Label that shows the percentage. The text changes at once while the fill is tweened, so zeroing
 * a bar has to stop its tween as well. The pie is built separately, from DadosPizza.
 */
#include "social/report/graficos_relatorios.h"

#include <numeric>

namespace varnel {
namespace {

constexpr double growthSeconds = 1;
constexpr double fullTurnDegrees = 360;

// `toShare` is a fill from 0 to 1. Earlier tweens are ended first, or two would drive the same
// fill.
void grow(const Image& bar, double toShare) {
    tween::killAll(bar);
    tween::property(bar, "fillAmount", toShare, growthSeconds).ease(Ease::EaseOutQuint);
}

void zero(const Node& bar) {
    tween::killAll(bar); // It may still be growing.
    Image(bar).setFillAmount(0);
    Label(bar).setText(percentText(0));
}

/// Hides the bars and legends that the book has no lesson for.
void label(const QList<Node>& bars, const Node& legends, const QStringList& labels) {
    // The bars' common parent is told how many of them are in use. With ten bars and eight labels
    // it gets 8, and the bars at positions 8 and 9 are switched off with their legends.
    bars.value(0).parent().set("shown", labels.size());
    for (int index = 0; index < bars.size(); ++index) {
        const Label legend = legends.child(index);
        legend.setText(labels.value(index));
        legend.setActive(index < labels.size());
        bars[index].setActive(index < labels.size());
    }
}

} // namespace

void GraficosRelatorios::labelLessonBars() {
    label(BarrasTPDic, LegendasBarrasTPPontosDic, rotulosLessonsDic);
    label(BarrasTPCha, LegendasBarrasTPPontosCha, rotulosLessonsCha);
}

// DadosBarras holds percentages: 50 is written as "50%" and becomes a fill of 0.5 in
// animaBarraGrafico.
void GraficosRelatorios::CriaGraficoBarra() {
    for (int index = 0; index < DadosBarras.size(); ++index) {
        Label(Barras.value(index)).setText(percentText(DadosBarras[index]));
        animaBarraGrafico(Barras.value(index), DadosBarras[index]);
    }
}

void GraficosRelatorios::CriaGraficoBarraTPDictation() {
    for (int index = 0; index < todosOsPontosDic.size(); ++index) {
        Label(BarrasTPDic.value(index)).setText(percentText(todosOsPontosDic[index]));
        // The scores are whole numbers, so the divisor must be a double: 85 / 100 would give 0
        // instead of 0.85.
        animaBarraGraficoTPDictation(BarrasTPDic.value(index), todosOsPontosDic[index] / 100.0);
    }
}

void GraficosRelatorios::CriaGraficoBarraTPChallenge() {
    for (int index = 0; index < todosOsPontosCha.size(); ++index) {
        Label(BarrasTPCha.value(index)).setText(percentText(todosOsPontosCha[index]));
        animaBarraGraficoTPChallenge(BarrasTPCha.value(index), todosOsPontosCha[index] / 100.0);
    }
}

void GraficosRelatorios::animaBarraGrafico(const Image& barra, double porcentagem) {
    grow(barra, porcentagem / 100);
}

void GraficosRelatorios::animaBarraGraficoTPDictation(const Image& barra, double porcentagem) {
    grow(barra, porcentagem);
}

void GraficosRelatorios::animaBarraGraficoTPChallenge(const Image& barra, double porcentagem) {
    grow(barra, porcentagem);
}

void GraficosRelatorios::zeraGraficoBarra() {
    std::ranges::for_each(Barras, zero);
}

void GraficosRelatorios::zeraGraficoBarraTPDictation() {
    std::ranges::for_each(BarrasTPDic, zero);
}

void GraficosRelatorios::zeraGraficoBarraTPChallenge() {
    std::ranges::for_each(BarrasTPCha, zero);
}

void GraficosRelatorios::CriaGraficoPizza() {
    // An empty list sums to 0 and draws nothing, which also keeps the division by the sum below
    // from dividing by zero.
    const double sum = std::reduce(DadosPizza.begin(), DadosPizza.end());
    if (sum <= 0)
        return;
    // Each layer starts where the one before it ended. The values 1, 1 and 2 give fills of 0.25,
    // 0.25 and 0.5, at rotations of 0, -90 and -180 degrees.
    double degrees = 0;
    for (int index = 0; index < DadosPizza.size(); ++index) {
        const Image NovaLayerPizza = instantiate(PrefabLayerPizza, ContentPizza);
        // All layers share one centre; only their fill and rotation set them apart.
        NovaLayerPizza.setWorldPosition(PosiGraficoPizza.worldPosition());
        NovaLayerPizza.setColor(CoresLayers.value(index).value<QColor>());
        NovaLayerPizza.setFillAmount(DadosPizza[index] / sum);
        NovaLayerPizza.setRotation(degrees);
        degrees -= fullTurnDegrees * NovaLayerPizza.fillAmount();
    }
}

} // namespace varnel
