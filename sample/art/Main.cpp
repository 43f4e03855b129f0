// Paints and composes everything that the sample shows and plays.

#include <cstdio>
#include <exception>

#include "Art.h"

// Runs the five writers in turn on one folder. The first exception stops the rest and returns 1; a
// wrong number of arguments returns 2 before anything is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: sample_art FOLDER\n", stderr);
        return 2;
    }
    try {
        const art::Output output(argv[1]);
        for (const auto write :
             {art::writeInterface, art::writeOrnaments, art::writeSounds, art::writeActors, art::writeMeadow}) {
            write(output);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sample_art: %s\n", error.what());
        return 1;
    }
}
