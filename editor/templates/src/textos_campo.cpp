#include "templates/textos_campo.h"

#include "templates/blancos.h"

namespace campos {
namespace {

QString Decimal2(int numero) {
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString TextoCampo(const QString& nombreVisible, const QString& opciones) {
    return QLatin1Char('<') + nombreVisible + opciones + QLatin1Char('>');
}

QString TextoSolicitud(const QString& pregunta, const QString& opciones) {
    return TextoCampo(QLatin1String(kPrefijoSolicitud) + pregunta, opciones);
}

QString TextoInicioSeccion(int seccion, const QString& pregunta) {
    return QLatin1Char('<') + Decimal2(seccion) + QStringLiteral(":CONDICIONAL:") + pregunta +
           QLatin1Char('>');
}

QString TextoOpcion(int seccion, const QString& opcion) {
    return QLatin1Char('<') + Decimal2(seccion) + QLatin1Char(':') + opcion + QLatin1Char('>');
}

QString TextoFinSeccion(int seccion) {
    return QLatin1Char('<') + Decimal2(seccion) + QStringLiteral(":FIN CONDICIONAL>");
}

QString TextoMarcaImportada(int seccion, const QString& etiqueta) {
    const QString digitos =
        QStringLiteral("%1").arg(static_cast<quint32>(seccion), 2, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('<') + digitos + QLatin1Char(':') + etiqueta.mid(1);
}

QString ReescribirDigitosMarca(const QString& texto, int seccion) {
    if (texto.size() <= 4 || texto[0] != QLatin1Char('<') || texto[3] != QLatin1Char(':'))
        return texto;
    // A number of three digits or more leaves only its first two in the text.
    QString resultado = texto;
    resultado.replace(1, 2, Decimal2(seccion).left(2));
    return resultado;
}

QString PreguntaDeSolicitud(const QString& texto) {
    const qsizetype dosPuntos = texto.indexOf(QLatin1Char(':'));
    QString pregunta = texto.mid(dosPuntos < 0 ? 1 : dosPuntos + 1);
    pregunta.chop(1);
    return pregunta;
}

QString PreguntaDeSeccion(const QString& textoInicio) {
    constexpr qsizetype kFinDigitos = 10;
    qsizetype dosPuntos = textoInicio.indexOf(QLatin1Char(':'));
    if (dosPuntos < kFinDigitos) dosPuntos = textoInicio.indexOf(QLatin1Char(':'), kFinDigitos);
    const qsizetype inicio = dosPuntos < 0 ? 1 : dosPuntos + 1;
    const qsizetype cierre = textoInicio.lastIndexOf(QLatin1Char('>'));
    const qsizetype fin = cierre < 0 ? textoInicio.size() : cierre;
    return fin > inicio ? textoInicio.mid(inicio, fin - inicio) : QString();
}

QString TextoDeOpcion(const QString& textoOpcion) {
    QString texto = QuitarBlancosFinales(textoOpcion);
    if (texto.endsWith(QLatin1Char('>'))) texto.chop(1);
    return texto.mid(texto.size() > 3 && texto[3] == QLatin1Char(':') ? 4 : 1);
}

}  // namespace campos
