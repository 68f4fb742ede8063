#include "tools/medidas.h"

QString TwipsATexto(int) {
    return QString();
}

int TextoATwips(const QString&) {
    return 0;
}
