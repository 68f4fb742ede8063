#include "tools/tesauro.h"
#include "tools/tesauro_escritor.h"

#include "base/cp1252.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

int Signo(int n) {
    return (n > 0) - (n < 0);
}

TEST(TablasTesauro, DosNivelesDeComparacion) {
    const CTablasTesauro t;
    const struct {
        const char* a;  // UTF-8, compared as Windows-1252
        const char* b;
        int primaria, secundaria;
    } kCasos[] = {
        {"árbol", "Árbol", 0, 0}, {"árbol", "arbol", 0, -1}, {"ARBOL", "arbol", 0, 0},
        {"ñu", "nzz", 1, 1},      {"ñu", "oa", -1, -1},      {"Ñu", "ñu", 0, -1},
        {"á", "b", -1, -1},       {"í", "a", 1, 1},          {"ú", "a", 1, -1},
        {"ü", "u", 0, -1},        {"ama", "am", 1, 1},       {"casa", "casa", 0, 0},
        {"o", "ó", 0, 1},
    };
    for (const auto& c : kCasos) {
        const QByteArray a = cp1252::encode(QString::fromUtf8(c.a));
        const QByteArray b = cp1252::encode(QString::fromUtf8(c.b));
        EXPECT_EQ(Signo(t.CompararPrimaria(a.constData(), b.constData())), c.primaria)
            << c.a << " / " << c.b;
        EXPECT_EQ(Signo(t.CompararSecundaria(a.constData(), b.constData())), c.secundaria)
            << c.a << " / " << c.b;
    }
}

QString u(const char* texto) {
    return QString::fromUtf8(texto);
}

CEntradaTesauro Entrada(const char* palabra, const char* nombre, QStringList sinonimos) {
    return {u(palabra), {{u(nombre), sinonimos}}};
}

// The keys of the last lookup, and whether they carry synonym lists.
QStringList Claves(const CTesauro& t, bool* conListas = nullptr) {
    QStringList claves;
    for (const auto& [clave, lista] : t.ObtenerResultados()) {
        claves << clave;
        if (conListas) *conListas = lista != nullptr;
    }
    return claves;
}

class Tesauro : public ::testing::Test {
protected:
    QString Escribir(const QByteArray& bytes, const char* nombre = "Tesauro.tes") {
        const QString ruta = m_dir.filePath(QString::fromLatin1(nombre));
        QSaveFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit());
        return ruta;
    }
    void Cargar(const QList<CEntradaTesauro>& entradas, int nPorBloque = 2) {
        ASSERT_TRUE(m_tesauro.Cargar(Escribir(EscribirTesauro(entradas, nPorBloque))));
    }
    static QList<CEntradaTesauro> Palabras() {
        return {
            Entrada("casa", "hogar", {u("domicilio"), u("morada")}),
            Entrada("árbol", "planta", {u("arbusto")}),
            Entrada("arbol", "mástil", {u("palo")}),
            Entrada("ñandú", "ave", {u("avestruz")}),
            Entrada("nube", "vapor", {u("niebla")}),
            Entrada("ojo", "vista", {u("mirada")}),
            Entrada("zorro", "astuto", {u("pícaro")}),
            Entrada("perro", "can", {u("chucho")}),
            Entrada("mesa", "tabla", {u("escritorio")}),
        };
    }
    QTemporaryDir m_dir;
    CTesauro m_tesauro;
};

TEST_F(Tesauro, CadaPalabraEscritaSeEncuentraConSusSinonimos) {
    for (int nPorBloque : {1, 2, 3, 32}) {
        Cargar(Palabras(), nPorBloque);
        for (const CEntradaTesauro& e : Palabras()) {
            ASSERT_TRUE(m_tesauro.Buscar(e.palabra)) << qPrintable(e.palabra);
            const auto& r = m_tesauro.ObtenerResultados();
            ASSERT_EQ(r.size(), 1u) << qPrintable(e.palabra) << " bloques de " << nPorBloque;
            EXPECT_EQ(r.begin()->first, e.significados.first().nombre);
            ASSERT_TRUE(r.begin()->second);
            EXPECT_EQ(*r.begin()->second, e.significados.first().sinonimos);
        }
    }
}

TEST_F(Tesauro, MayusculasYAcentosSegunLosDosNiveles) {
    Cargar({Entrada("árbol", "planta", {u("arbusto")}), Entrada("casa", "hogar", {})});
    bool conListas = false;
    ASSERT_TRUE(m_tesauro.Buscar(u("ÁRBOL")));
    EXPECT_EQ(Claves(m_tesauro, &conListas), QStringList{u("planta")});
    EXPECT_TRUE(conListas);
    // Without the accent the word is another one: missing, so the nearby headwords are shown.
    ASSERT_TRUE(m_tesauro.Buscar(u("arbol")));
    EXPECT_EQ(Claves(m_tesauro, &conListas), (QStringList{u("arbol"), u("casa")}));
    EXPECT_FALSE(conListas);
    // A meaning without synonyms is still a found word.
    ASSERT_TRUE(m_tesauro.Buscar(u("Casa")));
    EXPECT_EQ(Claves(m_tesauro, &conListas), QStringList{u("hogar")});
    EXPECT_TRUE(conListas);
}

TEST_F(Tesauro, PalabraQueFaltaDaLaListaAlfabeticaHastaDelBloqueSiguiente) {
    Cargar(Palabras(), 2);
    // "nubes" sorts after "nube", the last headword of its block.
    ASSERT_TRUE(m_tesauro.Buscar(u("nubes")));
    QStringList esperadas{u("nubes"), u("ñandú"), u("ojo"), u("perro"), u("zorro")};
    QStringList claves = Claves(m_tesauro);
    claves.sort();
    esperadas.sort();
    EXPECT_EQ(claves, esperadas);
    // Past the last headword: the word alone.
    ASSERT_TRUE(m_tesauro.Buscar(u("zzz")));
    EXPECT_EQ(Claves(m_tesauro), QStringList{u("zzz")});
}

TEST_F(Tesauro, SignificadosSinNombreYSinonimosSinSignificado) {
    CEntradaTesauro e{u("voz"), {{QString(), {u("sonido")}}, {QString(), {u("palabra")}}}};
    Cargar({e});
    ASSERT_TRUE(m_tesauro.Buscar(u("voz")));
    EXPECT_EQ(Claves(m_tesauro), (QStringList{u(".A."), u(".B.")}));
    // Items before any meaning name have no list to go to and are dropped.
    const QByteArray items("suelto\x01otro\x02uno\x01", 16);
    m_tesauro.ObtenerSinonimos(items.constData(), items.constData() + items.size());
    ASSERT_EQ(Claves(m_tesauro), QStringList{u("otro")});
    EXPECT_EQ(*m_tesauro.ObtenerResultados().begin()->second, QStringList{u("uno")});
}

QByteArray Cabecera(quint32 nIndice) {
    QByteArray b(kFirmaTesauro, kLongFirmaTesauro);
    b.append(2, '\0');
    char d[4];
    qToLittleEndian(nIndice, d);
    return b + QByteArray(d, 4);
}

TEST_F(Tesauro, ArchivosQueNoSonUnTesauroSeRechazan) {
    const QByteArray bueno = EscribirTesauro(Palabras(), 2);
    QByteArray largo = Cabecera(18);
    const QByteArray palabraLarga(600, 'a');
    char l[2];
    qToLittleEndian<quint16>(quint16(palabraLarga.size() + 5), l);
    largo += QByteArray(l, 2) + palabraLarga + QByteArray(7, '\0');
    const struct {
        const char* caso;
        QByteArray bytes;
    } kCasos[] = {
        {"vacío", QByteArray()},
        {"otra firma", "QNEditorTEX\x1A" + bueno.mid(12)},
        {"índice cortado", bueno.left(bueno.size() - 5)},
        {"índice fuera del archivo", Cabecera(1u << 30)},
        {"palabra de índice demasiado larga", largo},
    };
    for (const auto& c : kCasos) {
        CTesauro t;
        EXPECT_FALSE(t.Cargar(Escribir(c.bytes, "malo.tes"))) << c.caso;
        EXPECT_FALSE(t.Buscar(u("casa"))) << c.caso;
    }
    CTesauro sinArchivo;
    EXPECT_FALSE(sinArchivo.Cargar(m_dir.filePath(u("no-existe.tes"))));
    EXPECT_FALSE(sinArchivo.Buscar(u("casa")));
}

TEST_F(Tesauro, BloqueCortadoFallaLaBusqueda) {
    QByteArray bytes = EscribirTesauro(Palabras(), 32);
    const quint32 nIndice = qFromLittleEndian<quint32>(bytes.constData() + 14);
    // The index is kept; the block's records are cut short.
    QByteArray cortado = bytes.left(30) + QByteArray(int(nIndice) - 30, '\xFF');
    cortado.append(bytes.mid(nIndice));
    ASSERT_TRUE(m_tesauro.Cargar(Escribir(cortado)));
    EXPECT_FALSE(m_tesauro.Buscar(u("zorro")));
}

TEST(TesauroInstalado, TieneContenidoEnEspanol) {
    CTesauro t;
    ASSERT_TRUE(t.Cargar(QStringLiteral(QN_TESAURO_INSTALADO)));
    for (const char* palabra : {"casa", "Árbol", "rápido", "niño"}) {
        ASSERT_TRUE(t.Buscar(u(palabra))) << palabra;
        ASSERT_FALSE(t.ObtenerResultados().empty());
        EXPECT_TRUE(t.ObtenerResultados().begin()->second) << palabra;
    }
}

}  // namespace
