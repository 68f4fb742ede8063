#include "view/exportar_html.h"

namespace {

const QByteArray kDeclaracionUtf8 = "content=\"text/html;charset=utf-8\"";
const QByteArray kDeclaracionWindows = "content=\"text/html;charset=windows-1252\"";

}  // namespace

QByteArray CorregirHtml(const QByteArray& html) {
    QByteArray salida;
    salida.reserve(html.size() + html.size() / 40);
    bool bCorregida = false;
    qsizetype inicio = 0;
    while (inicio < html.size()) {
        qsizetype fin = html.indexOf('\n', inicio);
        const qsizetype siguiente = fin < 0 ? html.size() : fin + 1;
        if (fin < 0) fin = html.size();
        QByteArray linea = html.mid(inicio, fin - inicio);
        if (linea.endsWith('\r')) linea.chop(1);
        if (!bCorregida && linea.contains(kDeclaracionUtf8)) {
            linea.replace(kDeclaracionUtf8, kDeclaracionWindows);
            bCorregida = true;
        }
        salida += linea;
        salida += "\r\n";
        inicio = siguiente;
    }
    return salida;
}
