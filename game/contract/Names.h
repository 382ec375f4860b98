// game/contract/Names.h — every name the code and the scenes agree on: tags, object names,
// by-name messages with their argument types, delayed-call handlers, animation states,
// triggers and booleans, and input names. No other file spells these as literals.
#pragma once

#include "engine/core/Message.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

namespace tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Fighter = "Fighter";  ///< everything the player's attacks reach
inline constexpr std::string_view Arma = "Arma";        ///< a weapon lying in the level
inline constexpr std::string_view Brujula = "Brujula";  ///< the compass
}  // namespace tags

namespace objects {
inline constexpr std::string_view MedidorDeSalud = "MedidorDeSalud";
inline constexpr std::string_view MedidorDeGolpeEspecial = "MedidorDeGolpeEspecial";
inline constexpr std::string_view ContadorDeVidas = "ContadorDeVidas";
inline constexpr std::string_view Camara = "Camara";
inline constexpr std::string_view HandArma = "HandArma";
inline constexpr std::string_view Usuario = "Usuario";
inline constexpr std::string_view AdministradorDelNivel = "AdministradorDelNivel";
inline constexpr std::string_view Entrada = "Entrada";
inline constexpr std::string_view Porton01 = "Porton01";
inline constexpr std::string_view CloneSuffix = "(Clone)";
inline constexpr std::string_view ContadorDeDinero = "ContadorDeDinero";  ///< the money label of the HUD
}  // namespace objects

/// By-name messages, each with the argument type its handlers take.
namespace msg {
using engine::Message;
using Int = std::int32_t;
using Vec3 = engine::Vec3;

inline const Message<Int> Dano1{"Dano1"};
inline const Message<Int> Dano2{"Dano2"};
inline const Message<Vec3> Empujar{"Empujar"};
inline const Message<Vec3> Empujar2{"Empujar2"};
inline const Message<void> PreGolpe{"PreGolpe"};
inline const Message<void> DanoArma{"DanoArma"};
inline const Message<void> Soltar{"Soltar"};
inline const Message<void> RecojerArma{"RecojerArma"};
inline const Message<float> DanoArmaN{"DanoArmaN"};
inline const Message<float> DanoArmaF{"DanoArmaF"};
inline const Message<bool> ArmaEnMano{"ArmaEnMano"};
inline const Message<void> SoltarArma{"SoltarArma"};
inline const Message<Int> CargarVidasExtra{"CargarVidasExtra"};
inline const Message<Int> CargarVidas{"CargarVidas"};
inline const Message<Int> RecargarVida{"RecargarVida"};
inline const Message<float> RecargarPoder{"RecargarPoder"};
inline const Message<Int> ActualizarVidas{"ActualizarVidas"};
inline const Message<void> PlayerMuerto{"PlayerMuerto"};
inline const Message<Int> RecibirDinero{"RecibirDinero"};
inline const Message<void> Save{"Save"};
inline const Message<Int> SpanwPlayers{"SpanwPlayers"};
inline const Message<Int> instanceImagen{"instanceImagen"};
/// Two handlers share this name and never meet: the camera's takes nothing, the menu's an id.
inline const Message<void> SetStartCamara{"SetStart"};
inline const Message<Int> SetStartMenu{"SetStart"};
inline const Message<void> Fin{"Fin"};
inline const Message<void> Findelamision{"Findelamision"};
inline const Message<std::string> Escribir{"Escribir"};
inline const Message<void> BuscarObjetivos{"BuscarObjetivos"};
inline const Message<void> Abrir{"Abrir"};
inline const Message<void> Destruible{"Destruible"};
// What the level's buttons and the pause guard ask of the in-level data manager on "Usuario".
inline const Message<void> pausarJuego{"pausarJuego"};
inline const Message<void> Load{"Load"};
inline const Message<void> ActualizarDinero{"ActualizarDinero"};
inline const Message<Int> ActualizarGraficos{"ActualizarGraficos"};
inline const Message<std::string> ChangeScene{"ChangeScene"};

// Handlers the menus' buttons, sliders and the advert call by name.
inline const Message<void> AdsMoney{"AdsMoney"};
inline const Message<void> VerificarCompra{"VerificarCompra"};
inline const Message<void> Seleccionar{"Seleccionar"};
inline const Message<void> Comprar{"Comprar"};
inline const Message<void> GraficosMuyBajos{"GraficosMuyBajos"};
inline const Message<void> GraficosBajos{"GraficosBajos"};
inline const Message<void> GraficosMedioBajos{"GraficosMedioBajos"};
inline const Message<void> GraficosNormales{"GraficosNormales"};
inline const Message<void> GraficosMedioAltos{"GraficosMedioAltos"};
inline const Message<void> GraficosMuyAltos{"GraficosMuyAltos"};
inline const Message<Int> GraficosUpdate{"GraficosUpdate"};
inline const Message<bool> Editar{"Editar"};
inline const Message<std::string> changeScene{"changeScene"};
inline const Message<std::string> CargarNivel{"CargarNivel"};
inline const Message<void> SalirDelJuego{"SalirDelJuego"};
inline const Message<void> PaginaSiguiente{"PaginaSiguiente"};
inline const Message<void> PaginaAnterio{"PaginaAnterio"};
/// The advert button's: shows a rewarded advert of the placement.
inline const Message<void> MostrarAnuncio{"MostrarAnuncio"};
// Progress kept between sittings, the story's skip and the player's volumes.
inline const Message<void> Continuar{"Continuar"};
inline const Message<void> SaltarHistoria{"SaltarHistoria"};
inline const Message<float> VolumenMusica{"VolumenMusica"};
inline const Message<float> VolumenEfectos{"VolumenEfectos"};
}  // namespace msg

/// Handlers run by delayed and repeating calls on their own component.
namespace calls {
inline constexpr std::string_view EncontrarPlayer = "EncontrarPlayer";
inline constexpr std::string_view SetUpdate = "SetUpdate";
inline constexpr std::string_view Combatir = "Combatir";
inline constexpr std::string_view SetTarget = "SetTarget";
inline constexpr std::string_view BuscarPlayer = "BuscarPlayer";
// The level props' own steps, reachable by name too.
inline constexpr std::string_view DeterminarObjetivo = "DeterminarObjetivo";
inline constexpr std::string_view Distan = "Distan";
inline constexpr std::string_view Apuntar = "Apuntar";
inline constexpr std::string_view Destruir = "Destruir";
inline constexpr std::string_view Revisar = "Revisar";  ///< the fall guard's look, every 0.25 s
// The menu's per-frame turns of the display model.
inline constexpr std::string_view RotarDerecha = "RotarDerecha";
inline constexpr std::string_view RotarIzquierda = "RotarIzquierda";
// The street fighter's operations that a scene (an animation event, say) may call by name.
inline constexpr std::string_view Saltar = "Saltar";
inline constexpr std::string_view ModoLucha = "ModoLucha";
inline constexpr std::string_view combo = "combo";
inline constexpr std::string_view Muerto = "Muerto";
inline constexpr std::string_view FinMision = "FinMision";
// The street fighter's two timed sequences, also startable by name.
inline constexpr std::string_view golpe = "golpe";
inline constexpr std::string_view MuerteFinal = "MuerteFinal";
// The boss's special blow and its invulnerability countdown: nothing in the game calls them,
// a scene (an animation event, say) may.
inline constexpr std::string_view GolpeEspecial = "GolpeEspecial";
inline constexpr std::string_view Tiempo = "Tiempo";
}  // namespace calls

/// Animation controller names: states tested on layer 0, triggers fired, booleans set.
namespace anim {
inline constexpr std::string_view Golpe1 = "Golpe1";
inline constexpr std::string_view Golpe2 = "Golpe2";
inline constexpr std::string_view Golpe3 = "Golpe3";
inline constexpr std::string_view GolpeArma1 = "GolpeArma1";
inline constexpr std::string_view GolpeArma2 = "GolpeArma2";
inline constexpr std::string_view GolpeArma3 = "GolpeArma3";
inline constexpr std::string_view GolpeEspecial = "GolpeEspecial";
inline constexpr std::string_view Dano1 = "Dano1";
inline constexpr std::string_view Dano2 = "Dano2";
inline constexpr std::string_view RecojerArma = "RecojerArma";
inline constexpr std::string_view Revivir = "Revivir";
inline constexpr std::string_view Escudarse = "Escudarse";
inline constexpr std::string_view Caminar = "Caminar";  ///< a state and a boolean
inline constexpr std::string_view Correr = "Correr";    ///< a state and a boolean
inline constexpr std::string_view Muerto = "Muerto";    ///< a trigger; also the boss's death state
inline constexpr std::string_view Vivo = "Vivo";        ///< the trigger that leads to "Revivir"
inline constexpr std::string_view Muetro = "Muetro";    ///< the street fighter's death state, so spelled
inline constexpr std::string_view Golpeado = "Golpeado";
inline constexpr std::string_view Esquivar = "Esquivar";
}  // namespace anim

/// Where scene data names a scene to load, for the scene check: the scene-entrance and
/// cinematic field, and the handlers that buttons call with a scene's name.
namespace scenelinks {
inline constexpr std::string_view SceneNameField = "SceneName";
inline constexpr std::string_view ChangeScene = "ChangeScene";  ///< the level's and the settings' data managers
inline constexpr std::string_view changeScene = "changeScene";  ///< the general scene switcher
inline constexpr std::string_view CargarNivel = "CargarNivel";  ///< the menu's play buttons
}  // namespace scenelinks

/// The touch kit and keyboard names the fighter reads.
namespace input {
inline constexpr std::string_view Joystick = "Joystick";
inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view Run = "J";      ///< held
inline constexpr std::string_view Attack = "K";   ///< pressed this frame
inline constexpr std::string_view Special = "L";  ///< pressed this frame
inline constexpr std::string_view AttackKey = "k";
inline constexpr std::string_view SpecialKey = "l";
}  // namespace input

}  // namespace game
