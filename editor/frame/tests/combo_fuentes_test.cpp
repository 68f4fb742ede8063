// The font list's order and the font combo's recent fonts, kept in the settings.

#include "app/ajustes.h"
#include "frame/ComboFuentes.h"
#include "resources/recursos.h"

#include <gtest/gtest.h>

namespace {

const char* const kInstaladas[] = {"Times", "arial", "Courier", "Symbol", "Verdana", "Garamond"};

CListaFuentes lista() {
    CListaFuentes l;
    for (const char* f : kInstaladas) l.Agregar(kFuenteTrueType, QString::fromLatin1(f));
    return l;
}

void guardar(std::initializer_list<const char*> nombres) {
    int i = 0;
    for (const char* n : nombres)
        CAjustes::EscribirTexto(kSeccionRecientes, QStringLiteral("Font%1").arg(++i),
                                QString::fromLatin1(n));
}

QStringList guardadas() {
    QStringList s;
    for (int i = 1; i <= 4; ++i)
        s << CAjustes::LeerTexto(kSeccionRecientes, QStringLiteral("Font%1").arg(i));
    return s;
}

QStringList items(const CComboFuentes& c) {
    QStringList s;
    for (int i = 0; i < c.count(); ++i) s << c.itemText(i);
    return s;
}

class Fuentes : public testing::Test {
protected:
    void SetUp() override { RegistrarRecursos(); }
    void llenar() { m_combo.Llenar(lista()); }
    void elegir(const char* nombre) {
        m_combo.OnSelEndOk(
            m_combo.BuscarExacto(m_combo.Recientes().size(), QString::fromLatin1(nombre)));
    }
    CComboFuentes m_combo;
};

TEST(ListaFuentes, OrdenAlfabeticoSinMayusculas) {
    CListaFuentes l = lista();
    l.Agregar(kFuenteRaster, QStringLiteral("ARIAL"));  // after the equal name already there
    QStringList nombres;
    for (const CFuente& f : l.Fuentes()) nombres << f.nombre;
    EXPECT_EQ(nombres,
              QStringList({"arial", "ARIAL", "Courier", "Garamond", "Symbol", "Times", "Verdana"}));
    EXPECT_EQ(l.GetAt(1).tipo, DWORD(kFuenteRaster));
}

TEST(ListaFuentes, LasDelSistemaSonUnaListaOrdenada) {
    CListaFuentes l;
    l.Enumerar();
    ASSERT_GT(l.GetCount(), 0);
    for (int i = 1; i < l.GetCount(); ++i)
        EXPECT_LE(l.GetAt(i - 1).nombre.compare(l.GetAt(i).nombre, Qt::CaseInsensitive), 0);
}

TEST_F(Fuentes, SinRecientesSoloLaListaCompleta) {
    llenar();
    EXPECT_TRUE(m_combo.Recientes().isEmpty());
    EXPECT_EQ(items(m_combo).size(), 6);
    EXPECT_EQ(m_combo.itemText(0), QStringLiteral("arial"));
}

TEST_F(Fuentes, UnaRecienteArriba) {
    guardar({"Verdana"});
    llenar();
    EXPECT_EQ(m_combo.Recientes(), QStringList({"Verdana"}));
    EXPECT_EQ(items(m_combo).mid(0, 2), QStringList({"Verdana", "arial"}));
    // Both items point to the same entry of the list.
    EXPECT_EQ(m_combo.EntradaDe(0), m_combo.EntradaDe(m_combo.BuscarExacto(1, "Verdana")));
}

TEST_F(Fuentes, RecientesOrdenadasArribaEnElOrdenGuardado) {
    guardar({"Verdana", "Courier", "NoInstalada", "Times"});
    llenar();
    // A font no longer installed is skipped; the rest keep the stored order.
    EXPECT_EQ(m_combo.Recientes(), QStringList({"Verdana", "Courier", "Times"}));
    EXPECT_EQ(items(m_combo).mid(0, 3), QStringList({"Courier", "Times", "Verdana"}));
}

TEST_F(Fuentes, NombreQueSoloDifiereEnMayusculasNoSeReconoce) {
    guardar({"ARIAL", "times"});
    llenar();
    EXPECT_TRUE(m_combo.Recientes().isEmpty());
}

TEST_F(Fuentes, ElegirUnaRecienteSoloCambiaElOrden) {
    guardar({"Verdana", "Courier"});
    llenar();
    const QStringList antes = items(m_combo);
    m_combo.OnSelEndOk(0);  // "Courier", at the top
    EXPECT_EQ(items(m_combo), antes);
    EXPECT_EQ(m_combo.Recientes(), QStringList({"Courier", "Verdana"}));
    EXPECT_EQ(guardadas().mid(0, 2), QStringList({"Courier", "Verdana"}));
}

TEST_F(Fuentes, UnaQuintaFuenteDesplazaLaMasAntigua) {
    guardar({"Verdana", "Courier", "Times", "Symbol"});
    llenar();
    elegir("Garamond");
    EXPECT_EQ(m_combo.Recientes(), QStringList({"Garamond", "Verdana", "Courier", "Times"}));
    EXPECT_EQ(guardadas(), QStringList({"Garamond", "Verdana", "Courier", "Times"}));
    EXPECT_EQ(items(m_combo).mid(0, 4), QStringList({"Courier", "Garamond", "Times", "Verdana"}));
    EXPECT_EQ(m_combo.count(), 6 + 4);  // Symbol left the top section
    elegir("arial");
    EXPECT_EQ(guardadas(), QStringList({"arial", "Garamond", "Verdana", "Courier"}));
    EXPECT_EQ(m_combo.count(), 6 + 4);
}

TEST_F(Fuentes, BusquedasPorPrefijoYExacta) {
    llenar();
    struct Caso {
        int inicio;
        const char* texto;
        int prefijo, exacto;
    };
    const Caso casos[] = {{0, "ar", 0, -1},  {0, "ARIAL", 0, -1}, {0, "arial", 0, 0},
                          {1, "ar", -1, -1}, {-5, "cou", 1, -1},  {0, "Courier New", -1, -1}};
    for (const Caso& c : casos) {
        EXPECT_EQ(m_combo.BuscarPrefijo(c.inicio, c.texto), c.prefijo) << c.texto;
        EXPECT_EQ(m_combo.BuscarExacto(c.inicio, c.texto), c.exacto) << c.texto;
    }
    QString nombre = QStringLiteral("x");
    m_combo.ObtenerNombre(99, nombre);
    EXPECT_TRUE(nombre.isEmpty());
}

}  // namespace
