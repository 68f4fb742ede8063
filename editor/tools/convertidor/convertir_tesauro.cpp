// Builds "Tesauro.tes" from a MyThes thesaurus (the data file: a line naming its encoding, then
// for each headword "palabra|n" followed by n lines "categoría|sinónimo|sinónimo...").
//   qn_convertir_tesauro ENTRADA.dat SALIDA.tes
// Each meaning is named after its first synonym that does not already name another meaning of
// the same headword, so that the dialog's list of meanings says what each one is about.

#include "tools/tesauro_escritor.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <cstdio>

namespace {

CSignificadoTesauro Significado(const QStringList& campos, QSet<QString>& nombres) {
    CSignificadoTesauro s;
    for (qsizetype i = 1; i < campos.size(); ++i) {
        const QString sinonimo = campos.at(i).trimmed();
        if (sinonimo.isEmpty() || s.sinonimos.contains(sinonimo)) continue;
        s.sinonimos.append(sinonimo);
        if (s.nombre.isEmpty() && !nombres.contains(sinonimo)) s.nombre = sinonimo;
    }
    nombres.insert(s.nombre);
    return s;
}

QList<CEntradaTesauro> LeerMyThes(const QByteArray& datos) {
    QList<QByteArray> lineas = datos.split('\n');
    const QByteArray codificacion = lineas.isEmpty() ? QByteArray() : lineas.takeFirst().trimmed();
    QStringDecoder decodificador(codificacion.constData());
    if (!decodificador.isValid()) decodificador = QStringDecoder(QStringDecoder::Latin1);
    QList<CEntradaTesauro> entradas;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString cabecera = QString(decodificador.decode(lineas.at(i))).trimmed();
        const qsizetype barra = cabecera.lastIndexOf(u'|');
        bool ok = false;
        const int n = barra > 0 ? cabecera.mid(barra + 1).toInt(&ok) : 0;
        if (!ok) continue;
        CEntradaTesauro entrada{cabecera.left(barra), {}};
        QSet<QString> nombres;
        for (int j = 0; j < n && i + 1 < lineas.size(); ++j) {
            const QStringList campos = QString(decodificador.decode(lineas.at(++i))).split(u'|');
            CSignificadoTesauro s = Significado(campos, nombres);
            if (!s.sinonimos.isEmpty()) entrada.significados.append(s);
        }
        if (!entrada.significados.isEmpty()) entradas.append(entrada);
    }
    return entradas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s ENTRADA.dat SALIDA.tes\n", argv[0]);
        return 2;
    }
    QFile entrada(QString::fromLocal8Bit(argv[1]));
    if (!entrada.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s\n", argv[1]);
        return 1;
    }
    const QList<CEntradaTesauro> entradas = LeerMyThes(entrada.readAll());
    QSaveFile salida(QString::fromLocal8Bit(argv[2]));
    if (entradas.isEmpty() || !salida.open(QIODevice::WriteOnly) ||
        salida.write(EscribirTesauro(entradas)) < 0 || !salida.commit()) {
        std::fprintf(stderr, "No se pudo escribir %s\n", argv[2]);
        return 1;
    }
    return 0;
}
