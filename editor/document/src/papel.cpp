#include "document/papel.h"

#include "ter/ter.h"

#include <cstdlib>

namespace {

// The order in which a size is matched: the common sizes first, so that a size two codes share
// gives the usual one.
constexpr int kOrdenDeteccion[] = {1,  5,  3,  24, 25, 26, 2,  4,  6,  7,  9,  8,  10,
                                   11, 12, 13, 15, 28, 29, 30, 31, 32, 33, 34, 35, 36};
constexpr int kTolerancia = 15;

}  // namespace

bool GetDimensionesPapel(int nCodigo, int& nAncho, int& nAlto) {
    return ter::TerPaperSize(nCodigo, &nAncho, &nAlto) != FALSE;
}

int DetectarTamanoPapel(int nAncho, int nAlto) {
    for (int nCodigo : kOrdenDeteccion) {
        int nW = 0, nH = 0;
        if (!GetDimensionesPapel(nCodigo, nW, nH)) continue;
        if (std::abs(nW - nAncho) <= kTolerancia && std::abs(nH - nAlto) <= kTolerancia)
            return nCodigo;
    }
    return 1;
}
