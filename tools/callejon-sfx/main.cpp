// callejon-sfx — writes the game's sound effects as 16-bit mono WAV files, and its music
// loops as 8-bit mono WAV files at a quarter of that rate (music/size matters in a browser).
//
//     callejon-sfx assets/sounds      every effect and every track into that folder
//     callejon-sfx --list             what each file is for
//
// The same program writes the same bytes every time, so the shipped files can be checked
// against a fresh run.
#include "Effects.h"
#include "Music.h"
#include "Synth.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// WAV stores numbers low byte first; splitting by shifts gives that order whatever the machine's
// own.
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The cast drops the fraction, so half is added away from zero first: 2.5 gives 3 and -2.5 gives
// -3.
long rounded(double v) { return static_cast<long>(v < 0 ? v - 0.5 : v + 0.5); }

/// `bits` 16 (signed samples) or 8 (unsigned samples around 128), as WAV has them.
bool writeWav(const std::filesystem::path& file, const std::vector<double>& samples, std::uint32_t rate, int bits) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const std::uint32_t bytesPerSample = bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of
    // the data chunk's header make 36, then the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * bytesPerSample);
    // With one channel, a frame is a single sample, so its size is the sample's: 2 bytes at 16
    // bits, 1 at 8.
    put16(out, static_cast<std::uint16_t>(bytesPerSample));
    put16(out, static_cast<std::uint16_t>(bits));
    out.write("data", 4);
    put32(out, dataBytes);
    for (double v : samples) {
        // Out-of-range values must be cut before scaling, or the narrowing casts below would wrap
        // a loud peak round to the opposite sign.
        const double clamped = v > 1 ? 1 : v < -1 ? -1
                                                  : v;
        if (bits == 8) {
            // Full scale maps to 1 through 255, with silence at 128: -1 gives 128 - 127 = 1.
            const char byte = static_cast<char>(static_cast<unsigned char>(128 + rounded(clamped * 127)));
            out.write(&byte, 1);
        } else {
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(rounded(clamped * 32767))));
        }
    }
    return static_cast<bool>(out);
}

}  // namespace

constexpr const char* kUsage = "usage: callejon-sfx FOLDER | --list | --help";

int main(int argc, char** argv) {
    const std::string arg = argc >= 2 ? argv[1] : "";
    if (arg == "--help" || arg == "-h") {
        std::cout << kUsage << "\n\n"
                  << "Writes the game's sound effects into FOLDER (made if missing) as 16-bit mono WAV files,\n"
                     "the same bytes on every run; --list says what each file is for.\n"
                     "Exit codes: 0 done; 1 a file or the folder cannot be written; 2 a bad option.\n";
        return 0;
    }
    // Help has already returned, so it wins even with further arguments, while --list must stand
    // alone. A folder whose name starts with a dash has to be given as ./-name.
    if (argc != 2 || arg.empty() || (arg.starts_with("-") && arg != "--list")) {
        std::cerr << "callejon-sfx: "
                  << (argc > 2 ? "one folder only" : argc < 2 || arg.empty() ? "a folder is needed"
                                                                             : "unknown option '" + arg.substr(0, 40) + "'")
                  << '\n'
                  << kUsage << '\n';
        return 2;
    }
    if (arg == "--list") {
        for (const auto& e : sfx::effects()) std::cout << e.file << ": " << e.meaning << '\n';
        for (const auto& t : sfx::tracks()) std::cout << t.file << ": music for " << t.meaning << '\n';
        return 0;
    }
    const std::filesystem::path folder = arg;
    std::error_code ec;
    // The error code keeps this from throwing. Its result isn't read, since the directory check
    // that follows decides for new and existing folders alike.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cerr << "callejon-sfx: the folder " << folder.string() << " cannot be made\n";
        return 1;
    }
    // The first failure ends the run, leaving the files already written in place.
    for (const auto& e : sfx::effects()) {
        const auto samples = e.make();
        if (!writeWav(folder / e.file, samples, sfx::kRate, 16)) {
            std::cerr << "callejon-sfx: cannot write " << (folder / e.file).string() << '\n';
            return 1;
        }
        // Multiplying before dividing keeps the milliseconds in whole-number arithmetic.
        std::cout << (folder / e.file).string() << ": " << samples.size() * 1000 / sfx::kRate << " ms\n";
    }
    // Rate and bit depth must match how the tracks were rendered. The menu has four bars of 27562
    // samples, 110248 in all, which prints as 9999 ms.
    for (const auto& t : sfx::tracks()) {
        const auto samples = t.make();
        if (!writeWav(folder / t.file, samples, sfx::kMusicRate, 8)) {
            std::cerr << "callejon-sfx: cannot write " << (folder / t.file).string() << '\n';
            return 1;
        }
        std::cout << (folder / t.file).string() << ": " << samples.size() * 1000 / sfx::kMusicRate << " ms\n";
    }
    return 0;
}
