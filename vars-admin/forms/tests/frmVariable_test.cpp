#include "vars/frmVariable.h"
#include "vars/modGeneral.h"

#include "vars_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using oleaut::Variant;
using varstest::Mostrar;

class Editor : public varstest::BaseVars {
protected:
    void SetUp() override {
        BaseVars::SetUp();
        IniciarAplicacion();
    }
    // Opens the editor on `nVariable` (-1: new), lets `llenar` act as the user, and gives the
    // public fields the owner reads afterwards.
    std::pair<bool, long> Editar(long nVariable, const std::function<void(frmVariable&)>& llenar) {
        frmVariable f;
        f.m_nVariable = nVariable;
        Mostrar<frmVariable>(responder, f, llenar);
        return {f.m_bCancelo, f.m_nVariable};
    }
    static void Pasar(forms::ListBox& lista, const QString& nombre, QPushButton* boton) {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i) == nombre) {
                lista.SetListIndex(i);
                boton->click();
                return;
            }
        ADD_FAILURE() << "no hay " << nombre.toStdString();
    }
};

TEST_P(Editor, CreaUnaVariableDeCadaTipo) {
    Grupo(1, QStringLiteral("Clientes"));
    Grupo(2, QStringLiteral("Actas"));
    struct Caso {
        int nTipo;
        const char* dato1;
        const char* dato2;  // for kind 5 the system value's entry
        bool multiple;
        const char* guardado1;
        const char* guardado2;
    };
    const Caso kCasos[] = {
        {1, "  SELECT nombre FROM t WHERE id = %ID%  ", "", true,
         "SELECT nombre FROM t WHERE id = %ID%", ""},
        {2, "¿Nombre del cliente?", "  ####  ", true, "¿Nombre del cliente?", "  ####  "},
        {3, "", "", false, "", ""},
        {4, "uno\r\ndos", "Escoja", false, "uno\r\ndos", "Escoja"},
        {5, "", "HORA", false, "", "1"},
        {6, "QnEditor.PonerValorVariable \"V6\", 1", "", false,
         "QnEditor.PonerValorVariable \"V6\", 1", ""},
    };
    long nEsperada = 1;
    for (const Caso& c : kCasos) {
        const auto [bCancelo, nClave] = Editar(-1, [&](frmVariable& f) {
            f.txtNombre->SetText(QStringLiteral("  V%1 ").arg(c.nTipo));
            f.optTipo->SetValue(c.nTipo - 1);
            f.txtDato1->SetText(QString::fromUtf8(c.dato1));
            if (c.nTipo == 5) {
                for (int i = 0; i < f.lbValoresDelSistema->ListCount(); ++i)
                    if (f.lbValoresDelSistema->List(i) == QLatin1String(c.dato2))
                        f.lbValoresDelSistema->SetListIndex(i);
            } else {
                f.txtDato2->SetText(QString::fromUtf8(c.dato2));
            }
            f.chkMultiple->setChecked(c.multiple);
            f.txtObservacion->SetText(QStringLiteral(" nota de O'Brien\r\n"));
            f.cbRadidar->SetText(QStringLiteral("  SinFormato "));
            Pasar(*f.lbGruposDisp, QStringLiteral("Clientes"), f.cmdAgregar);
            f.cmdAceptar->click();
        });
        EXPECT_FALSE(bCancelo) << c.nTipo;
        EXPECT_EQ(nClave, nEsperada);
        auto fila = Fila(nClave);
        EXPECT_EQ(fila["var_nombre"], Variant(QStringLiteral("V%1").arg(c.nTipo)));
        EXPECT_EQ(oleaut::toI4(fila["var_tipo"]), c.nTipo);
        EXPECT_EQ(oleaut::toI4(fila["var_multiple"]), c.multiple ? 1 : 0) << c.nTipo;
        EXPECT_EQ(fila["var_dato1"], Variant(QString::fromUtf8(c.guardado1))) << c.nTipo;
        EXPECT_EQ(fila["var_dato2"], Variant(QString::fromUtf8(c.guardado2))) << c.nTipo;
        EXPECT_EQ(fila["var_observacion"], Variant(" nota de O'Brien\r\n"));
        EXPECT_EQ(fila["var_radidar"], Variant("SinFormato"));
        EXPECT_EQ(Grupos(nClave), std::vector<long>{1});
        ++nEsperada;
    }
    EXPECT_TRUE(responder.messages().empty());
}

TEST_P(Editor, CambiaUnaVariableYSusGruposYLaLeeComoSeGuardo) {
    for (long g = 1; g <= 3; ++g) Grupo(g, QStringLiteral("G%1").arg(g));
    Formato(1, QStringLiteral("Moneda"));
    Sql(QStringLiteral(
        "INSERT INTO VAR_VARIABLE VALUES (4, ' Total ', 2, 1, ' ¿Monto? ', ' 999 ', ' obs ', "
        "' Moneda ')"));
    Miembro(1, 4);
    Miembro(3, 4);

    const auto [bCancelo, nClave] = Editar(4, [&](frmVariable& f) {
        EXPECT_EQ(f.txtNombre->Text(), QStringLiteral("Total"));
        EXPECT_TRUE((*f.optTipo)[1]->isChecked());
        EXPECT_EQ(f.m_nTipo, 2);
        EXPECT_TRUE(f.chkMultiple->isChecked());
        EXPECT_EQ(f.chkMultiple->text(), QStringLiteral("Múltiples Líneas"));
        EXPECT_EQ(f.txtDato1->Text(), QStringLiteral("¿Monto?"));
        EXPECT_EQ(f.txtDato2->Text(), QStringLiteral("999"));
        EXPECT_EQ(f.txtObservacion->Text(), QStringLiteral("obs"));
        EXPECT_EQ(f.cbRadidar->Text(), QStringLiteral("Moneda"));
        EXPECT_EQ(f.cbRadidar->List(0), QStringLiteral("Moneda"));
        EXPECT_EQ(f.lbGruposSel->ListCount(), 2);

        f.optTipo->SetValue(3);  // a list of values: the texts typed stay
        EXPECT_EQ(f.txtDato1->Text(), QStringLiteral("¿Monto?"));
        Pasar(*f.lbGruposSel, QStringLiteral("G1"), f.cmdQuitar);
        Pasar(*f.lbGruposDisp, QStringLiteral("G2"), f.cmdAgregar);
        f.cmdAceptar->click();
    });
    EXPECT_FALSE(bCancelo);
    EXPECT_EQ(nClave, 4);
    auto fila = Fila(4);
    EXPECT_EQ(oleaut::toI4(fila["var_tipo"]), 4);
    EXPECT_EQ(fila["var_dato2"], Variant("999"));
    EXPECT_EQ((Grupos(4)), (std::vector<long>{2, 3}));
    EXPECT_EQ(Filas(QStringLiteral("VAR_VARIABLE")), 1);

    // Cancelling stores nothing.
    const auto [bCancelado, nIgual] = Editar(4, [](frmVariable& f) {
        f.txtNombre->SetText(QStringLiteral("Otro"));
        f.cmdCancelar->click();
    });
    EXPECT_TRUE(bCancelado);
    EXPECT_EQ(Fila(4)["var_nombre"], Variant("Total"));
}

TEST_P(Editor, RechazaLoQueNoSePuedeGuardar) {
    struct Caso {
        const char* nombre;
        int nTipo;
        const char* dato1;
        const char* mensaje;
    };
    const Caso kCasos[] = {
        {"", 1, "SELECT 1", "Debe Indicar un nombre para la variable"},
        {"    ", 3, "", "Debe Indicar un nombre para la variable"},
        {"A", 1, "   ", "Debe indicar un texto"},
        {"A", 2, "", "Debe indicar un texto"},
        {"A", 4, "", "Debe indicar un texto"},
        {"A", 6, "", "Debe indicar un texto"},
    };
    for (const Caso& c : kCasos) {
        responder.answerMessage(forms::vbOK);
        const auto [bCancelo, nClave] = Editar(-1, [&](frmVariable& f) {
            f.txtNombre->SetText(QString::fromUtf8(c.nombre));
            f.optTipo->SetValue(c.nTipo - 1);
            f.txtDato1->SetText(QString::fromUtf8(c.dato1));
            f.tabDatos->setCurrentIndex(1);
            f.cmdAceptar->click();
            // The editor stays open, on the field at fault.
            QWidget* campo = QString::fromUtf8(c.mensaje).contains(QLatin1String("nombre"))
                                 ? static_cast<QWidget*>(f.txtNombre)
                                 : f.txtDato1;
            EXPECT_EQ(forms::FocusTarget(), campo) << c.mensaje;
            if (campo == f.txtDato1) {
                EXPECT_EQ(f.tabDatos->currentIndex(), 0);
            }
            f.cmdCancelar->click();
        });
        EXPECT_TRUE(bCancelo);
        ASSERT_FALSE(responder.messages().empty());
        EXPECT_EQ(responder.messages().back().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(responder.messages().back().type, forms::vbInformation);
        EXPECT_EQ(responder.messages().back().caption, forms::App::Title());
    }
    EXPECT_EQ(Filas(QStringLiteral("VAR_VARIABLE")), 0);
}

TEST_P(Editor, SistemaSinValorEscogidoFallaYNoGuardaNada) {
    Grupo(1, QStringLiteral("G"));
    responder.answerMessage(forms::vbNo);
    const auto [bCancelo, nClave] = Editar(-1, [&](frmVariable& f) {
        f.txtNombre->SetText(QStringLiteral("Sistema"));
        f.optTipo->SetValue(4);
        Pasar(*f.lbGruposDisp, QStringLiteral("G"), f.cmdAgregar);
        f.cmdAceptar->click();
        f.cmdCancelar->click();
    });
    EXPECT_TRUE(bCancelo);
    EXPECT_EQ(
        responder.messageTexts(),
        QStringList{QStringLiteral("No se pudo agregar variable\r¿Desea ver más información?")});
    EXPECT_EQ(Filas(QStringLiteral("VAR_VARIABLE")), 0);
    EXPECT_EQ(Filas(QStringLiteral("VAR_VARIABLES_X_GRUPO")), 0);
}

TEST_P(Editor, CodigoDeSistemaDesconocidoNoEscogeNadaYAsiNoSeGuarda) {
    Variable(1, QStringLiteral("Rara"), 5, QStringLiteral("viejo"), QStringLiteral(" 7 "));
    Variable(2, QStringLiteral("Fecha"), 5, QString(), QStringLiteral(" 2 "));
    responder.answerMessage(forms::vbNo);
    Editar(1, [](frmVariable& f) {
        EXPECT_EQ(f.lbValoresDelSistema->ListIndex(), -1);
        EXPECT_TRUE(f.txtDato2->Text().isEmpty());
        f.cmdAceptar->click();
        f.cmdCancelar->click();
    });
    EXPECT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(Fila(1)["var_dato2"], Variant(" 7 "));

    const auto [bCancelo, nClave] = Editar(2, [](frmVariable& f) {
        EXPECT_EQ(f.lbValoresDelSistema->List(f.lbValoresDelSistema->ListIndex()),
                  QStringLiteral("FECHA"));
        f.cmdAceptar->click();
    });
    EXPECT_FALSE(bCancelo);
    EXPECT_EQ(Fila(2)["var_dato2"], Variant("2"));
}

TEST_P(Editor, EnterGuardaYCtrlEnterPartenLaLinea) {
    const auto [bCancelo, nClave] = Editar(-1, [](frmVariable& f) {
        f.txtNombre->SetText(QStringLiteral("Lista"));
        f.optTipo->SetValue(3);
        QTest::keyClicks(f.txtDato1, QStringLiteral("uno"));
        QTest::keyClick(f.txtDato1, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(f.txtDato1, QStringLiteral("dos"));
        QTest::keyClick(f.txtDato1, Qt::Key_Return);
    });
    EXPECT_FALSE(bCancelo);
    EXPECT_EQ(Fila(nClave)["var_dato1"], Variant("uno\r\ndos"));
}

TEST_P(Editor, CadaValorDelSistemaGuardaSuCodigo) {
    const std::pair<const char*, const char*> kValores[] = {
        {"FECHA", "2"}, {"HORA", "1"}, {"USUARIO", "3"}};
    for (const auto& [valor, codigo] : kValores) {
        const auto [bCancelo, nClave] = Editar(-1, [valor = valor](frmVariable& f) {
            f.txtNombre->SetText(QString::fromLatin1(valor));
            f.txtDato1->SetText(QStringLiteral("queda"));
            f.optTipo->SetValue(4);
            for (int i = 0; i < f.lbValoresDelSistema->ListCount(); ++i)
                if (f.lbValoresDelSistema->List(i) == QLatin1String(valor))
                    f.lbValoresDelSistema->SetListIndex(i);
            f.cmdAceptar->click();
        });
        EXPECT_EQ(Fila(nClave)["var_dato2"], Variant(codigo));
        EXPECT_EQ(Fila(nClave)["var_dato1"], Variant("queda"));
    }
}

TEST_P(Editor, VariableBorradaPorOtraEstacionNoSeGuarda) {
    Variable(1, QStringLiteral("Ida"));
    responder.answerMessage(forms::vbOK);
    const auto [bCancelo, nClave] = Editar(1, [&](frmVariable& f) {
        BorrarVariable(*CrearDeVars(), 1);
        f.txtNombre->SetText(QStringLiteral("Vuelta"));
        f.cmdAceptar->click();
        f.cmdCancelar->click();
    });
    EXPECT_TRUE(bCancelo);
    EXPECT_EQ(responder.messageTexts(),
              QStringList{QStringLiteral(
                  "No se pude modificar la variable, pues está fue borrada por otra estación")});
    EXPECT_EQ(Filas(QStringLiteral("VAR_VARIABLE")), 0);
}

TEST_P(Editor, FilaIlegibleSeReportaYElRestoDeLaCargaSeOmite) {
    Grupo(1, QStringLiteral("G"));
    Formato(1, QStringLiteral("Moneda"));
    Sql(QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (1, 'Nula', 1, 0, NULL, '', '', '')"));
    Sql(QStringLiteral("INSERT INTO VAR_VARIABLE VALUES (2, 'Mala', 9, 0, 'x', '', '', '')"));
    for (long nClave : {1L, 2L}) {
        responder.answerMessage(forms::vbNo);
        Editar(nClave, [](frmVariable& f) {
            EXPECT_EQ(f.lbGruposDisp->ListCount(), 0);
            EXPECT_EQ(f.cbRadidar->ListCount(), 0);
            f.cmdCancelar->click();
        });
        EXPECT_EQ(responder.messageTexts().back(),
                  QStringLiteral("No se pudo leer variable\r¿Desea ver más información?"));
    }
}

QN_ON_EACH_SERVER(Editor);

// How the "Datos" tab is laid out for each kind; no database is reached.
TEST(DisposicionDelEditor, CadaTipoMuestraSusTextos) {
    struct Caso {
        int nTipo;
        const char* lblDato1;
        bool dato2;
        bool multiple;
        bool insertar;
        bool prueba;
        bool dato1Activo;
        bool lista;
    };
    const Caso kCasos[] = {
        {1, "Estatuto SQL para Extraer datos:", false, true, true, false, true, false},
        {2, "Texto a mostrar al usuario para solicitar información:", true, true, false, false,
         true, false},
        {3, "Dato de la Aplicación", false, false, false, false, false, false},
        {4, "Lista de Valores (Ctrl+Enter para agregar línea)", true, false, false, false, true,
         false},
        {5, "Escoja el valor del sistema", false, false, false, false, true, true},
        {6, "Codigo de la Funcion", false, false, true, true, true, false},
    };
    frmVariable f;
    for (const Caso& c : kCasos) {
        f.optTipo->SetValue(c.nTipo - 1);
        SCOPED_TRACE(c.nTipo);
        EXPECT_EQ(f.m_nTipo, c.nTipo);
        EXPECT_EQ(f.lblDato1->text(), QString::fromUtf8(c.lblDato1));
        EXPECT_EQ(f.lblDato2->isVisibleTo(&f), c.dato2);
        EXPECT_EQ(f.txtDato2->isVisibleTo(&f), c.dato2);
        EXPECT_EQ(f.chkMultiple->isEnabled(), c.multiple);
        EXPECT_EQ(f.cmdInsertar->isVisibleTo(&f), c.insertar);
        EXPECT_EQ(f.cmdEjecucion->isVisibleTo(&f), c.prueba);
        EXPECT_EQ(f.txtDato1->isEnabled(), c.dato1Activo);
        EXPECT_EQ(f.txtDato1->isVisibleTo(&f), !c.lista);
        EXPECT_EQ(f.lbValoresDelSistema->isVisibleTo(&f), c.lista);
        EXPECT_EQ(f.chkMultiple->text(), c.nTipo == 2 ? QStringLiteral("Múltiples Líneas")
                                                      : QStringLiteral("Resultados Múltiples"));
    }
    EXPECT_EQ(f.lblDato2->text(), QString());
}

TEST(DisposicionDelEditor, FuncionesRecibenElEsqueletoSoloSobreTextoVacio) {
    const QString esqueleto = QStringLiteral(
        "Function Principal ()\r\n   'CODIGO: Coloque su codigo aqui\r\n\r\nEnd Function");
    frmVariable f;
    f.optTipo->SetValue(5);
    EXPECT_EQ(f.txtDato1->Text(), esqueleto);
    EXPECT_EQ(f.txtDato1->toolTip(),
              QStringLiteral("Ctrl+Enter Cambio de linea\r\nCtrl+Tab   Poner Tabulador"));
    f.optTipo->SetValue(0);
    EXPECT_EQ(f.txtDato1->Text(), esqueleto);
    EXPECT_TRUE(f.txtDato1->toolTip().isEmpty());

    frmVariable conTexto;
    conTexto.txtDato1->SetText(QStringLiteral("x = 1"));
    conTexto.optTipo->SetValue(5);
    EXPECT_EQ(conTexto.txtDato1->Text(), QStringLiteral("x = 1"));
}

}  // namespace
