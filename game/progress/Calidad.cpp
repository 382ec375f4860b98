/*
 * Turns each graphics button's message into a quality level for the runtime and, through the
 * linked data manager, into the saved game. GraficosUpdate takes the same path to the runtime but
 * leaves the record alone.
 */
#include "game/progress/Calidad.h"

#include "engine/core/Runtime.h"
#include "game/contract/Names.h"

namespace game {

void Calidad::bind(engine::Binding<Calidad>& b) {
    b.field("DataGame", &Calidad::DataGame)
        .handler<&Calidad::GraficosMuyBajos>(msg::GraficosMuyBajos)
        .handler<&Calidad::GraficosBajos>(msg::GraficosBajos)
        .handler<&Calidad::GraficosMedioBajos>(msg::GraficosMedioBajos)
        .handler<&Calidad::GraficosNormales>(msg::GraficosNormales)
        .handler<&Calidad::GraficosMedioAltos>(msg::GraficosMedioAltos)
        .handler<&Calidad::GraficosMuyAltos>(msg::GraficosMuyAltos)
        .handler<&Calidad::GraficosUpdate>(msg::GraficosUpdate);
}

void Calidad::fijar(std::int32_t nivel) {
    runtime().setQuality(nivel);
    // The level is already in force here, so a scene without a data manager still changes quality
    // and merely stores nothing.
    DataAdministrador* data = DataGame.get();
    if (!data) return;
    data->DGame.NivelGrafico = nivel;
    data->Save();
}

void Calidad::GraficosUpdate(std::int32_t GraficosLv) { runtime().setQuality(GraficosLv); }

}  // namespace game
