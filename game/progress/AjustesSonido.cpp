/*
 * Keeps one record of two volumes in step with the sound output, the sliders and the settings
 * file. Creation optionally reads the file, then applies the record and places the sliders. A
 * slider message changes one volume, applies both and writes the whole record.
 */
#include "game/progress/AjustesSonido.h"

#include "engine/core/Runtime.h"
#include "game/contract/Names.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"

#include <algorithm>
#include <cmath>

namespace game {

void AjustesSonido::bind(engine::Binding<AjustesSonido>& b) {
    b.field("CargarAlInicio", &AjustesSonido::CargarAlInicio)
        .field("Musica", &AjustesSonido::Musica)
        .field("Efectos", &AjustesSonido::Efectos)
        .handler<&AjustesSonido::VolumenMusica>(msg::VolumenMusica)
        .handler<&AjustesSonido::VolumenEfectos>(msg::VolumenEfectos);
}

namespace {
// Finite values are clamped, so 1.4 becomes 1 and -0.2 becomes 0. NaN is tested first because it
// would pass through std::clamp unchanged; it and the infinities give full volume.
float volumen(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

// The knobs are placed without reporting a change: opening the settings writes nothing.
void AjustesSonido::start() {
    if (CargarAlInicio) {
        // Without a readable record, Volumenes keeps the values it already has.
        if (auto saved = fetchIn<DataSonido>(runtime(), soundSettingsFile(runtime().dataFolder))) Volumenes = *saved;
    }
    aplicar();
    if (engine::Slider* s = Musica.get()) s->value = Volumenes.VolumenMusica;
    if (engine::Slider* s = Efectos.get()) s->value = Volumenes.VolumenEfectos;
}

void AjustesSonido::VolumenMusica(float v) {
    Volumenes.VolumenMusica = volumen(v);
    aplicar();
    guardar();
}

void AjustesSonido::VolumenEfectos(float v) {
    Volumenes.VolumenEfectos = volumen(v);
    aplicar();
    guardar();
}

void AjustesSonido::aplicar() {
    runtime().sound.setVolumes(Volumenes.VolumenMusica, Volumenes.VolumenEfectos);
}

void AjustesSonido::guardar() { storeIn(runtime(), Volumenes, soundSettingsFile(runtime().dataFolder)); }

}  // namespace game
