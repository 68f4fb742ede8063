#include "vars/drVariables.h"

#include "data/devars.h"
#include "oleaut/convert.h"

namespace {

using forms::RptControl;
using forms::RptControlKind;
using forms::RptSection;

// The page's printable width between the margins of a letter page, in twips.
constexpr int kAncho = 12240 - 2 * 1080;
constexpr int kFila = 300;
constexpr int kCaptura = 1700;  // where a captioned field's value starts

RptControl Etiqueta(const QString& texto, int left, int top, int width, double tamano = 9,
                    bool negrita = false) {
    RptControl c;
    c.caption = texto;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = kFila;
    c.fontSize = tamano;
    c.bold = negrita;
    return c;
}

RptControl Campo(const char* pszCampo, int left, int top, int width, bool crece = false,
                 bool negrita = false) {
    RptControl c = Etiqueta({}, left, top, width, 9, negrita);
    c.kind = RptControlKind::TextBox;
    c.dataField = QString::fromLatin1(pszCampo);
    c.canGrow = crece;
    return c;
}

RptControl Regla(int top) {
    RptControl c;
    c.kind = RptControlKind::Line;
    c.top = top;
    c.width = kAncho;
    return c;
}

QString SiNo(const oleaut::Variant& v) {
    return !v.isNull() && oleaut::toBool(v) ? QStringLiteral("Sí") : QStringLiteral("No");
}

void Columnas(RptSection& s, int top) {
    s.controls.push_back(Etiqueta(QStringLiteral("Nombre"), 0, top, 4000, 9, true));
    s.controls.push_back(Etiqueta(QStringLiteral("Tipo"), 4200, top, 4000, 9, true));
}

// The page heading: the title, the listing's title with the date, the page counter.
void Encabezado(RptSection& s, const QString& titulo) {
    s.controls.push_back(
        Etiqueta(QStringLiteral("QNVars - Sistema de Producción de Documentos - TALVEN"), 0, 0,
                 kAncho, 12, true));
    s.controls.push_back(Etiqueta(titulo, 0, 400, kAncho - 2400));
    RptControl pagina = Etiqueta(QStringLiteral("Página: %p de %P"), kAncho - 2400, 400, 2400);
    pagina.alignment = Qt::AlignRight;
    s.controls.push_back(pagina);
    s.controls.push_back(Regla(760));
    s.height = 860;
}

// One block a variable; the texts grow with what they hold and push the rest down.
void Bloque(RptSection& s) {
    int y = 60;
    s.controls.push_back(Campo("var_nombre", 0, y, 4000, false, true));
    s.controls.push_back(Campo("var_nombre_tipo", 4200, y, 4000));
    y += kFila;
    s.controls.push_back(Regla(y));
    y += 60;
    s.controls.push_back(Etiqueta(QStringLiteral("Multiples"), 300, y, kCaptura - 300));
    RptControl multiple = Campo("var_multiple", kCaptura, y, 1200);
    multiple.dataFormat = SiNo;
    s.controls.push_back(multiple);
    s.controls.push_back(Etiqueta(QStringLiteral("Radidar"), 3300, y, 900));
    s.controls.push_back(Campo("var_radidar_nombre", 4200, y, 2400));
    s.controls.push_back(Campo("var_radidar", 6700, y, kAncho - 6700));
    struct Texto {
        const char* pszEtiqueta;
        const char* pszCampo;
    };
    for (const Texto& t : {Texto{"Consulta", "var_dato1"}, Texto{"Dato2", "var_dato2"},
                           Texto{"Observaciones", "var_observacion"}}) {
        y += kFila;
        s.controls.push_back(Etiqueta(QString::fromLatin1(t.pszEtiqueta), 300, y, kCaptura - 300));
        s.controls.push_back(Campo(t.pszCampo, kCaptura, y, kAncho - kCaptura, true));
    }
    y += kFila + 60;
    s.controls.push_back(Regla(y));
    s.height = y + 120;
}

void Pie(RptSection& s) {
    RptControl pie = Etiqueta(QStringLiteral("QNVars"), 0, 0, kAncho, 7);
    pie.alignment = Qt::AlignRight;
    s.controls.push_back(pie);
    s.height = kFila;
}

}  // namespace

drVariables::drVariables() : DataReport(QStringLiteral("Listado de variables")) {
    Encabezado(PageHeader,
               QStringLiteral("Listado de todas las variables ordenadas alfabeticamente al %d"));
    Columnas(PageHeader, PageHeader.height);
    PageHeader.height += kFila + 60;
    Bloque(Detail);
    Pie(PageFooter);
}

void drVariables::Cargar() {
    SetDataSource(deVars().Open(QStringLiteral("VarsYRadidars")));
}

drVariablesXGrupo::drVariablesXGrupo()
    : DataReport(QStringLiteral("Listado de variables por grupo")) {
    Encabezado(
        PageHeader,
        QStringLiteral("Listado de las variables por grupo ordenadas alfabeticamente al %d"));
    GroupHeader.controls.push_back(Etiqueta(QStringLiteral("Grupo:"), 0, 120, 1000, 10, true));
    GroupHeader.controls.push_back(
        Campo("var_nombre_grupo", 1000, 120, kAncho - 1000, false, true));
    Columnas(GroupHeader, 120 + kFila + 60);
    GroupHeader.height = 120 + 2 * kFila + 120;
    Bloque(Detail);
    Pie(PageFooter);
}

void drVariablesXGrupo::Cargar(short nGrupo) {
    ado::Recordset rs = deVars().Open(QStringLiteral("VarsYRadidarsxGrupo_Grouping"));
    rs.SetFilter(QStringLiteral("var_grupo = %1").arg(nGrupo));
    SetDataSource(rs, QStringLiteral("VarsYRadidarsxGrupo"));
}
