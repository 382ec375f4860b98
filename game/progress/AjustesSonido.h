// game/progress/AjustesSonido.h — the player's music and effects volumes. At creation (when
// CargarAlInicio is set) it reads "AjustesSonido.Data", hands both volumes to the sound output
// and puts the two sliders, if the scene has them, where the file says. Each slider move sets
// its volume at once and writes the file.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "game/progress/DataSonido.h"

namespace game {

class AjustesSonido : public engine::Component {
public:
    DataSonido Volumenes;                 ///< full volumes until a file is read
    bool CargarAlInicio = false;          ///< read the file at creation
    engine::Ref<engine::Slider> Musica;   ///< optional: shows and sets the music volume
    engine::Ref<engine::Slider> Efectos;  ///< optional: shows and sets the effects volume

    void VolumenMusica(float v);
    void VolumenEfectos(float v);

    static void bind(engine::Binding<AjustesSonido>& b);

private:
    void start() override;
    void aplicar();
    void guardar();
};

}  // namespace game
