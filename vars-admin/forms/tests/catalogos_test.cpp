// The group and the format administration, which work alike: the list as stored, the next
// key, adding, changing and deleting one row, the dialogs' refusals and the failures.

#include "vars/frmGrupos.h"
#include "vars/frmRadidars.h"
#include "vars/modGeneral.h"

#include "vars_fixture.h"

#include <QPushButton>

namespace {

using varstest::Entradas;
using varstest::Escoger;
using varstest::Escogida;
using varstest::Mostrar;

struct Catalogo {
    const char* pszTabla;
    const char* pszClave;
    const char* pszTexto;
    const char* pszTitulo;
    std::function<std::unique_ptr<frmCatalogo>()> crear;
    std::function<long(const frmCatalogo&)> proxima;
    const char* pszErrorCargar;
    const char* pszErrorAgregar;
    bool bRecortaTexto;  // the format's pattern is trimmed, the group's description is not
};

const Catalogo kCatalogos[] = {
    {"VAR_GRUPO", "var_grupo", "var_descripcion", "Grupos",
     [] { return std::make_unique<frmGrupos>(); },
     [](const frmCatalogo& f) { return dynamic_cast<const frmGrupos&>(f).m_nProxGrupo; },
     "No se pudo Cargar Grupos", "No se pudo agregar Grupo", false},
    {"VAR_RADIDAR", "var_id_radidar", "var_radidar", "Radidars",
     [] { return std::make_unique<frmRadidars>(); },
     [](const frmCatalogo& f) { return dynamic_cast<const frmRadidars&>(f).m_nProxRadidar; },
     "No se pudo Cargar Radidars", "No se pudo agregar Radidar", true},
};

QString T(const char* psz) {
    return QString::fromUtf8(psz);
}

class Catalogos : public varstest::BaseVars {
protected:
    void SetUp() override {
        BaseVars::SetUp();
        IniciarAplicacion();
    }
    void Fila(const Catalogo& c, long nClave, const QString& nombre, const QString& texto = "t") {
        Sql(QStringLiteral("INSERT INTO %1 VALUES (%2, '%3', '%4')")
                .arg(T(c.pszTabla))
                .arg(nClave)
                .arg(nombre, texto));
    }
    // The stored rows, key order: "key|name|text".
    QStringList Filas(const Catalogo& c) {
        ado::Connection cn = db->connect();
        ado::Recordset rs =
            cn.Execute(QStringLiteral("SELECT %2, var_nombre, %3 FROM %1 ORDER BY %2")
                           .arg(T(c.pszTabla), T(c.pszClave), T(c.pszTexto)));
        QStringList filas;
        for (; !rs.adoEOF(); rs.MoveNext())
            filas << QStringLiteral("%1|%2|%3")
                         .arg(oleaut::toI4(rs.Fields(0).Value()))
                         .arg(oleaut::toBstr(rs.Fields(1).Value()),
                              oleaut::toBstr(rs.Fields(2).Value()));
        return filas;
    }
    void Abrir(const Catalogo& c, const std::function<void(frmCatalogo&)>& actuar) {
        std::unique_ptr<frmCatalogo> f = c.crear();
        Mostrar<frmCatalogo>(responder, *f, [&](frmCatalogo& l) {
            actuar(l);
            l.cmdCerrar->click();
        });
    }
    // The next edit dialog gets these texts, then "Aceptar" or "Cancelar".
    void Dialogo(const QString& nombre, const QString& texto, bool bAceptar = true) {
        responder.answerDialog([=](QDialog& d) {
            auto& e = dynamic_cast<frmElemento&>(d);
            EXPECT_TRUE(e.m_bCancelo);
            e.txtNombre->SetText(nombre);
            e.PonerTexto(texto);
            (bAceptar ? e.cmdAceptar : e.cmdCancelar)->click();
            return framework::IDOK;
        });
    }
};

TEST_P(Catalogos, LaPrimeraFilaTomaLaClaveUnoYQuedaEscogida) {
    for (const Catalogo& c : kCatalogos) {
        Abrir(c, [&](frmCatalogo& l) {
            EXPECT_EQ(l.windowTitle(), T(c.pszTitulo));
            EXPECT_EQ(l.lbLista->ListCount(), 0);
            EXPECT_FALSE(l.cmdModificar->isEnabled());
            EXPECT_FALSE(l.cmdBorrar->isEnabled());
            EXPECT_EQ(c.proxima(l), 1);
            Dialogo(QStringLiteral("  Nuevo "), QStringLiteral("  #,##0 "));
            l.cmdAgregar->click();
            EXPECT_EQ(Entradas(*l.lbLista), QStringList{"Nuevo"});
            EXPECT_EQ(Escogida(*l.lbLista), QStringLiteral("Nuevo"));
            EXPECT_TRUE(l.cmdModificar->isEnabled());
            EXPECT_EQ(c.proxima(l), 2);
        });
        const QString texto =
            c.bRecortaTexto ? QStringLiteral("#,##0") : QStringLiteral("  #,##0 ");
        EXPECT_EQ(Filas(c), QStringList{"1|Nuevo|" + texto}) << c.pszTabla;
    }
    EXPECT_TRUE(responder.messages().empty());
}

TEST_P(Catalogos, LaSiguienteClaveSigueALaMayorListada) {
    for (const Catalogo& c : kCatalogos) {
        Fila(c, 7, QStringLiteral(" Siete "));
        Fila(c, 1, QStringLiteral("Uno"));
        Fila(c, 2, QStringLiteral("Dos"));
        Abrir(c, [&](frmCatalogo& l) {
            EXPECT_EQ(l.lbLista->ListCount(), 3);
            EXPECT_TRUE(Entradas(*l.lbLista).contains(QStringLiteral(" Siete ")));  // as stored
            EXPECT_EQ(c.proxima(l), 8);
            // Cancelling adds nothing and keeps the selection.
            Escoger(*l.lbLista, QStringLiteral("Dos"));
            Dialogo(QStringLiteral("Otro"), QStringLiteral("x"), false);
            l.cmdAgregar->click();
            EXPECT_EQ(Escogida(*l.lbLista), QStringLiteral("Dos"));
            Dialogo(QStringLiteral("Ocho"), QStringLiteral("x"));
            l.cmdAgregar->click();
            EXPECT_EQ(l.lbLista->ItemData(l.lbLista->ListIndex()), 8);
        });
        EXPECT_EQ(Filas(c).size(), 4);
    }
}

TEST_P(Catalogos, ElDialogoRechazaNombreOFormatoEnBlanco) {
    struct Caso {
        std::size_t nCatalogo;
        const char* nombre;
        const char* texto;
        const char* mensaje;
        bool bEnNombre;
    };
    const Caso kCasos[] = {
        {0, "   ", "descripción", "Debe Indicar un nombre de grupo", true},
        {1, "  ", "", "Debe Indicar un nombre de formato", true},  // the name is looked at first
        {1, "Moneda", "   ", "Debe Indicar un formato", false},
    };
    for (const Caso& k : kCasos) {
        const Catalogo& c = kCatalogos[k.nCatalogo];
        responder.answerMessage(forms::vbOK);
        Abrir(c, [&](frmCatalogo& l) {
            responder.answerDialog([&](QDialog& d) {
                auto& e = dynamic_cast<frmElemento&>(d);
                e.txtNombre->SetText(T(k.nombre));
                e.PonerTexto(T(k.texto));
                e.cmdAceptar->click();
                EXPECT_TRUE(e.m_bCancelo);  // still open
                QWidget* campo = k.bEnNombre ? static_cast<QWidget*>(e.txtNombre)
                                             : static_cast<frmRadidar&>(e).txtRadidar;
                EXPECT_EQ(forms::FocusTarget(), campo) << k.mensaje;
                e.cmdCancelar->click();
                return framework::IDOK;
            });
            l.cmdAgregar->click();
        });
        EXPECT_EQ(responder.messages().back().text, T(k.mensaje));
        EXPECT_EQ(responder.messages().back().type, forms::vbInformation);
        EXPECT_TRUE(Filas(c).isEmpty());
    }
}

TEST_P(Catalogos, CambiarMuestraLoGuardadoYReescribeLaFila) {
    for (const Catalogo& c : kCatalogos) {
        Fila(c, 1, QStringLiteral(" Uno "), QStringLiteral(" texto "));
        Fila(c, 2, QStringLiteral("Dos"));
        Abrir(c, [&](frmCatalogo& l) {
            Escoger(*l.lbLista, QStringLiteral(" Uno "));
            responder.answerDialog([](QDialog& d) {
                auto& e = dynamic_cast<frmElemento&>(d);
                EXPECT_EQ(e.txtNombre->Text(), QStringLiteral(" Uno "));
                EXPECT_EQ(e.Texto(), QStringLiteral(" texto "));
                e.txtNombre->SetText(QStringLiteral("Primero"));
                e.PonerTexto(QStringLiteral("0.00"));
                e.cmdAceptar->click();
                return framework::IDOK;
            });
            emit l.lbLista->DblClick();
            EXPECT_EQ(Escogida(*l.lbLista), QStringLiteral("Primero"));

            // Deleted by another station meanwhile: no dialog, the list loses it.
            Escoger(*l.lbLista, QStringLiteral("Dos"));
            Sql(QStringLiteral("DELETE FROM %1 WHERE %2 = 2").arg(T(c.pszTabla), T(c.pszClave)));
            l.cmdModificar->click();
            EXPECT_EQ(Entradas(*l.lbLista), QStringList{"Primero"});
        });
        EXPECT_EQ(Filas(c), QStringList{"1|Primero|0.00"});
    }
    EXPECT_EQ(responder.dialogClasses().count(QStringLiteral("frmGrupo")), 1);
    EXPECT_EQ(responder.dialogClasses().count(QStringLiteral("frmRadidar")), 1);
}

TEST_P(Catalogos, BorrarPreguntaYNoTocaLoQueLaNombra) {
    Variable(1, QStringLiteral("monto"));
    Sql(QStringLiteral("UPDATE VAR_VARIABLE SET var_radidar = 'Zeta'"));
    Miembro(2, 1);
    for (const Catalogo& c : kCatalogos) {
        Fila(c, 1, QStringLiteral("Alfa"));
        Fila(c, 2, QStringLiteral("Zeta"));
        Abrir(c, [&](frmCatalogo& l) {
            Escoger(*l.lbLista, QStringLiteral("Zeta"));
            responder.answerMessage(forms::vbNo);
            l.cmdBorrar->click();
            EXPECT_EQ(l.lbLista->ListCount(), 2);
            EXPECT_EQ(l.lbLista->ListIndex(), 0);
            Escoger(*l.lbLista, QStringLiteral("Zeta"));
            responder.answerMessage(forms::vbYes);
            l.cmdBorrar->click();
            EXPECT_EQ(Entradas(*l.lbLista), QStringList{"Alfa"});
        });
        EXPECT_EQ(Filas(c), QStringList{"1|Alfa|t"});
    }
    EXPECT_EQ(responder.messageTexts(), QStringList(4, QStringLiteral("¿Está seguro?")));
    EXPECT_EQ(responder.messages()[0].type, forms::vbYesNo | forms::vbQuestion);
    EXPECT_EQ(Grupos(1), std::vector<long>{2});
    EXPECT_EQ(BaseVars::Fila(1)["var_radidar"], oleaut::Variant("Zeta"));
}

TEST_P(Catalogos, LasFallasSeInformanYNoCambianNada) {
    for (const Catalogo& c : kCatalogos) {
        Fila(c, 1, QStringLiteral("Uno"));
        Abrir(c, [&](frmCatalogo& l) {
            // Another station took the key meanwhile.
            Fila(c, 2, QStringLiteral("Ajeno"), QStringLiteral("suyo"));
            Dialogo(QStringLiteral("Mio"), QStringLiteral("mio"));
            responder.answerMessage(forms::vbNo);
            l.cmdAgregar->click();
            EXPECT_EQ(Entradas(*l.lbLista), QStringList{"Uno"});  // not refilled
        });
        EXPECT_EQ(Filas(c), (QStringList{"1|Uno|t", "2|Ajeno|suyo"}));
        EXPECT_EQ(responder.messageTexts().back(),
                  T(c.pszErrorAgregar) + QStringLiteral("\r¿Desea ver más información?"));

        Sql(QStringLiteral("INSERT INTO %1 VALUES (3, NULL, '')").arg(T(c.pszTabla)));
        responder.answerMessage(forms::vbNo);
        Abrir(c, [](frmCatalogo&) {});
        EXPECT_EQ(responder.messageTexts().back(),
                  T(c.pszErrorCargar) + QStringLiteral("\r¿Desea ver más información?"));
    }
}

QN_ON_EACH_SERVER(Catalogos);

}  // namespace
