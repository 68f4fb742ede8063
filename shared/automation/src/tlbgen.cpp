// Writes the description of a type library built from the shared tables, so that the file
// installed beside an executable always describes the tables it was built with.

#include "automation/editor.h"
#include "automation/radidar.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: qn_tlbgen QNEditor|Radidar archivo\n");
        return 2;
    }
    const com::TypeLibInfo* library = nullptr;
    if (std::strcmp(argv[1], "QNEditor") == 0) library = &automation::kBibliotecaQNEditor;
    if (std::strcmp(argv[1], "Radidar") == 0) library = &automation::kBibliotecaRadidar;
    if (!library) {
        std::fprintf(stderr, "Biblioteca desconocida: %s\n", argv[1]);
        return 2;
    }
    QSaveFile file(QFile::decodeName(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(com::writeTypeLibrary(*library)) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "No se pudo escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
