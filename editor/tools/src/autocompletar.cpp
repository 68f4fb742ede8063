#include "tools/autocompletar.h"

#include "base/cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString SinBlancosFinales(QString texto) {
    while (texto.endsWith(u' ')) texto.chop(1);
    return texto;
}

}  // namespace

QString SinBlancosIniciales(const QString& strTexto) {
    qsizetype i = 0;
    while (i < strTexto.size() && strTexto.at(i) == u' ') ++i;
    return strTexto.mid(i);
}

bool LeerLineaAutocompletar(const QString& strLinea, CParAutocompletar& par) {
    const qsizetype nTab = strLinea.indexOf(u'\t');
    if (nTab <= 0) return false;
    par.strClave = SinBlancosIniciales(strLinea.left(nTab));
    QString valor = SinBlancosIniciales(strLinea.mid(nTab + 1));
    const qsizetype nOtroTab = valor.lastIndexOf(u'\t');
    if (nOtroTab >= 0) valor = valor.mid(nOtroTab + 1);
    par.strValor = SinBlancosFinales(valor);
    return true;
}

QList<CParAutocompletar> LeerAutocompletar(const QString& strRuta) {
    QList<CParAutocompletar> pares;
    QFile archivo(strRuta);
    if (!archivo.open(QIODevice::ReadOnly)) return pares;
    while (!archivo.atEnd()) {
        QByteArray linea = archivo.readLine();
        while (linea.endsWith('\n') || linea.endsWith('\r')) linea.chop(1);
        CParAutocompletar par;
        if (LeerLineaAutocompletar(cp1252::decode(linea), par)) pares.append(par);
    }
    return pares;
}

EResultadoAutocompletar EscribirAutocompletar(const QString& strRuta, const QStringList& lineas) {
    QSaveFile archivo(strRuta);
    if (!archivo.open(QIODevice::WriteOnly)) return EResultadoAutocompletar::NoCreado;
    for (const QString& linea : lineas) {
        if (archivo.write(cp1252::encode(linea) + '\n') < 0) break;
    }
    return archivo.commit() ? EResultadoAutocompletar::Guardado
                            : EResultadoAutocompletar::ErrorEscritura;
}
