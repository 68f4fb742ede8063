#include "dialogs/SinonimosDlg.h"

#include "framework/interaction.h"
#include "tools/tesauro.h"
#include "tools/tesauro_escritor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Sinonimos : public ::testing::Test {
protected:
    void SetUp() override {
        const QString ruta = m_dir.filePath(QStringLiteral("Tesauro.tes"));
        QSaveFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EscribirTesauro(
            {{QStringLiteral("casa"),
              {{QStringLiteral("hogar"), {QStringLiteral("hogar"), QStringLiteral("domicilio")}}}},
             {QStringLiteral("perro"), {{QStringLiteral("can"), {}}}}}));
        ASSERT_TRUE(f.commit());
        ASSERT_TRUE(m_tesauro.Cargar(ruta));
    }
    QTemporaryDir m_dir;
    CTesauro m_tesauro;
};

TEST_F(Sinonimos, PalabraEncontradaFaltanteYAnterior) {
    CSinonimosDlg dlg(m_tesauro);
    dlg.m_strPalabra = QStringLiteral("Casa");
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_btnAceptar->text(), QStringLiteral("&Reemplazar"));
    EXPECT_EQ(dlg.m_lblSignificados->text(), QStringLiteral("&Significados:"));
    ASSERT_EQ(dlg.m_lstSinonimos->count(), 2);
    EXPECT_EQ(dlg.m_edPalabra->text(), QStringLiteral("domicilio"));  // sorted: the first
    dlg.m_edPalabra->setText(QStringLiteral("gato"));
    dlg.OnBuscar();
    EXPECT_EQ(dlg.m_lblBuscadas->text(), QStringLiteral("&No se encontró:"));
    EXPECT_EQ(dlg.m_lblSignificados->text(), QStringLiteral("&Lista alfabética:"));
    EXPECT_EQ(dlg.m_lstSignificados->count(), 2);  // gato, perro
    EXPECT_TRUE(dlg.m_btnAnterior->isEnabled());
    dlg.OnAnterior();
    EXPECT_EQ(dlg.m_historia.first(), QStringLiteral("Casa"));
    dlg.m_edPalabra->setText(QStringLiteral("  morada "));
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), framework::IDOK);
    EXPECT_EQ(dlg.m_strPalabra, QStringLiteral("morada"));
}

TEST_F(Sinonimos, SinPalabraInsertaYEsperaTexto) {
    CSinonimosDlg dlg(m_tesauro);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_btnAceptar->text(), QStringLiteral("&Insertar"));
    EXPECT_FALSE(dlg.m_btnAceptar->isEnabled());
    EXPECT_FALSE(dlg.m_btnBuscar->isEnabled());
    EXPECT_EQ(dlg.m_lstSignificados->count(), 0);
    dlg.m_edPalabra->setText(QStringLiteral("x"));
    EXPECT_TRUE(dlg.m_btnBuscar->isEnabled());
}

}  // namespace
