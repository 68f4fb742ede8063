// The "Nuevo" dialog over a test templates folder: groups, templates and files that are not.

#include "app/ajustes.h"
#include "dialogs/NuevoDlg.h"
#include "framework/archive.h"
#include "framework/interaction.h"
#include "shell/archivos.h"
#include "testsupport/environment.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace framework;

namespace {

const QStringList kTipos = {"Documento QNEditor", "Documento RTF"};

void nativo(const QString& ruta, const QString& titulo, DWORD plantilla,
            const QString& comentarios = QString()) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    CArchive ar(&f, CArchive::store);
    ar << WORD(0x2001);
    ar.WriteStringBytes(QByteArrayLiteral("QNEditor\x1A"));
    ar << DWORD(0) << QString() << QString() << titulo << QString("Ana") << QString("TALVEN")
       << comentarios << plantilla << DWORD(0);
    ar.Close();
}

void rtf(const QString& ruta, const char* info) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("{\\rtf1\\ansi{\\info") + info + "}Texto}");
}

class Nuevo : public testing::Test {
protected:
    void SetUp() override {
        m_raiz = m_entorno.root() + "/plantillas";
        QDir().mkpath(m_raiz + "/Contratos.2009/Venta");
        CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("DirPlantillas"), m_raiz);
        nativo(m_raiz + "/a.dqn", "Carta", 1, "Una carta");
        nativo(m_raiz + "/sin_titulo.DQN", "", 1);
        nativo(m_raiz + "/documento.dqn", "Documento", 0);
        nativo(m_raiz + "/copia.bkqn", "Copia", 1);
        nativo(m_raiz + "/Contratos.2009/alquiler.dqn", "Alquiler", 1);
        rtf(m_raiz + "/informe.rtf",
            "{\\title Informe anual}{\\doccomm Un informe}{\\comment <Plantilla:1:S>}");
        rtf(m_raiz + "/nota.rtf", "{\\title Nota}{\\comment <Plantilla:1:N>}");
        QFile corto(m_raiz + "/corto.dqn");
        ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
        corto.write(QByteArray("\x01\x20\x09QNEditor\x1A\0\0\0\0\x30", 16));
    }
    QStringList entradas(const CNuevoDlg& d) {
        QStringList s;
        for (int i = 0; i < d.m_wndLista->count(); ++i) s << d.m_wndLista->item(i)->text();
        return s;
    }
    void elegir(CNuevoDlg& d, const QString& texto) {
        const auto items = d.m_wndLista->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << qPrintable(texto);
        d.m_wndLista->setCurrentItem(items.front());
    }
    testsupport::TempEnvironment m_entorno;
    QString m_raiz;
};

TEST_F(Nuevo, ListaTiposGruposYPlantillas) {
    CNuevoDlg d(kTipos);
    d.OnInitDialog();
    EXPECT_EQ(entradas(d), QStringList({"(Documento QNEditor)", "(Documento RTF)", "Carta",
                                        "Informe anual", "sin_titulo", "«Contratos»"}));
    EXPECT_EQ(d.m_wndCarpetas->count(), 1);
    EXPECT_EQ(d.m_wndCarpetas->itemText(0), "Plantillas");
    elegir(d, "Informe anual");
    EXPECT_EQ(d.m_wndDescripcion->text(), "Un informe");
    elegir(d, "«Contratos»");
    EXPECT_EQ(d.m_wndDescripcion->text(), "Grupo de Plantillas");
}

// A template without a title, or with blanks only, is offered under its file name without the
// extension, RTF as native.
TEST_F(Nuevo, SinTituloSeOfreceConElNombreDelArchivo) {
    const QDir carpeta(m_raiz);
    for (const QString& f : carpeta.entryList(QDir::Files)) QFile::remove(carpeta.filePath(f));
    rtf(m_raiz + "/Sin info.rtf", "{\\comment <Plantilla:1:S>}");
    rtf(m_raiz + "/Vacio.rtf", "{\\title}{\\comment <Plantilla:1:S>}");
    rtf(m_raiz + "/Blancos.RTF", "{\\title   }{\\comment <Plantilla:1:S>}");
    nativo(m_raiz + "/Nativo blancos.dqn", "  ", 1);
    CNuevoDlg d(kTipos);
    d.OnInitDialog();
    EXPECT_EQ(entradas(d), QStringList({"(Documento QNEditor)", "(Documento RTF)", "Blancos",
                                        "Nativo blancos", "Sin info", "Vacio", "«Contratos»"}));
}

TEST_F(Nuevo, ElTipoElegidoSigueAlFormatoDeLosNuevos) {
    const std::pair<bool, const char*> casos[] = {{false, "Crea un documento nuevo de QNEditor"},
                                                  {true, "Crea un documento nuevo en formato RTF"}};
    for (const auto& [enRTF, descripcion] : casos) {
        g_bGuardarEnRTF = enRTF;
        CNuevoDlg d(kTipos);
        d.OnInitDialog();
        EXPECT_EQ(d.m_wndLista->currentRow(), enRTF ? 1 : 0);
        EXPECT_EQ(d.m_wndDescripcion->text(), QString::fromUtf8(descripcion));
        d.OnOK();
        EXPECT_EQ(d.result(), IDOK);
        EXPECT_EQ(d.m_nTipo, enRTF ? 2 : 1);
        EXPECT_TRUE(d.m_strRuta.isEmpty());
    }
}

TEST_F(Nuevo, BajarDosNivelesYVolverArriba) {
    CNuevoDlg d(kTipos);
    d.OnInitDialog();
    elegir(d, "«Contratos»");
    d.OnOK();
    EXPECT_NE(d.result(), IDOK);  // a group opens, the dialog stays
    EXPECT_EQ(entradas(d),
              QStringList({"(Documento QNEditor)", "(Documento RTF)", "Alquiler", "«Venta»"}));
    elegir(d, "«Venta»");
    d.OnOK();
    EXPECT_EQ(d.m_wndCarpetas->count(), 3);
    EXPECT_EQ(d.m_wndCarpetas->itemText(2), "Venta");
    d.OnElegirCarpeta(0);
    EXPECT_EQ(d.m_wndCarpetas->count(), 1);
    EXPECT_TRUE(entradas(d).contains("Carta"));
}

TEST_F(Nuevo, PlantillaSoloParaUnTipoDeDocumento) {
    CNuevoDlg d(kTipos);
    d.OnInitDialog();
    elegir(d, "(Documento QNEditor)");
    d.m_btnPlantilla->setChecked(true);
    d.OnPlantilla();
    EXPECT_TRUE(d.m_btnPlantilla->isChecked());
    elegir(d, "Carta");
    EXPECT_TRUE(d.m_btnDocumento->isChecked());  // a new selection selects "Documento"
    d.m_btnPlantilla->setChecked(true);
    d.OnPlantilla();
    EXPECT_TRUE(d.m_btnDocumento->isChecked());
    d.OnOK();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.m_nTipo, 0);
    EXPECT_EQ(d.m_strRuta, m_raiz + "/a.dqn");
    EXPECT_EQ(d.m_strTexto, "Carta");
    EXPECT_FALSE(d.m_bPlantilla);
}

TEST_F(Nuevo, PlantillaAbiertaEnOtroLugarNoSeOfrece) {
    shell::FileLock abierta;  // as an open document holds its file
    ASSERT_EQ(abierta.acquire(m_raiz + "/a.dqn"), shell::FileLockResult::Locked);
    CNuevoDlg d(kTipos);
    d.OnInitDialog();
    EXPECT_FALSE(entradas(d).contains("Carta"));
    EXPECT_TRUE(entradas(d).contains("sin_titulo"));
}

TEST_F(Nuevo, SinCarpetaDePlantillasSoloLosTipos) {
    CAjustes::EscribirTexto(kSeccionConfiguracion, QStringLiteral("DirPlantillas"),
                            m_entorno.root() + "/no-existe");
    CNuevoDlg d(kTipos);
    d.OnInitDialog();
    EXPECT_EQ(entradas(d), QStringList({"(Documento QNEditor)", "(Documento RTF)"}));
}

TEST(EncabezadoNativo, SoloPlantillasLegibles) {
    testsupport::TempEnvironment entorno;
    const QString ruta = entorno.root() + "/p.dqn";
    struct Caso {
        DWORD plantilla;
        const char* titulo;
        BOOL esperado;
        const char* tituloLeido;
    };
    const Caso casos[] = {
        {1, "Título", TRUE, "Título"}, {7, "", TRUE, "p"}, {0, "X", FALSE, nullptr}};
    for (const Caso& c : casos) {
        nativo(ruta, QString::fromUtf8(c.titulo), c.plantilla, "Comentario");
        BOOL plantilla = FALSE;
        QString titulo, descripcion;
        EXPECT_EQ(LeerEncabezadoNativo(ruta, plantilla, titulo, descripcion), c.esperado);
        if (c.esperado) {
            EXPECT_EQ(titulo, QString::fromUtf8(c.tituloLeido));
            EXPECT_EQ(descripcion, "Comentario");
        }
    }
    QFile otra(ruta);
    ASSERT_TRUE(otra.open(QIODevice::WriteOnly));
    otra.write(QByteArray("\x00\x21\x09QNEditor\x1A", 12));  // a version above 0x2001
    otra.close();
    BOOL plantilla;
    QString titulo, descripcion;
    EXPECT_FALSE(LeerEncabezadoNativo(ruta, plantilla, titulo, descripcion));
}

TEST(EncabezadoRTF, TextoConEscapesYPlantillaExacta) {
    testsupport::TempEnvironment entorno;
    const QString ruta = entorno.root() + "/p.rtf";
    rtf(ruta, "{\\title Caf\\'e9 \\{1\\}}{\\doccomm Nota}{\\comment <Plantilla:1:S>}");
    BOOL plantilla = FALSE;
    QString titulo, descripcion;
    EXPECT_TRUE(LeerEncabezadoRTF(ruta, plantilla, titulo, descripcion));
    EXPECT_EQ(titulo, QString::fromUtf8("Café {1}"));
    EXPECT_EQ(descripcion, "Nota");
    // A protected template carries its password entry right after the mark: not seen as one.
    rtf(ruta, "{\\comment <Plantilla:1:S><Clave:2:AB>}");
    EXPECT_FALSE(LeerEncabezadoRTF(ruta, plantilla, titulo, descripcion));
}

}  // namespace
