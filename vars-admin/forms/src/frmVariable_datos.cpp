// The variable editor's load and save: one VAR_VARIABLE row, the format names, the memberships.

#include "vars/frmVariable.h"

#include "vars/modGeneral.h"

#include "data/devars.h"
#include "forms/runtime.h"
#include "oleaut/convert.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

constexpr int kTipoAplicacion = 3;
constexpr int kTipoSistema = 5;
// The runtime's error 340, "Control array element does not exist".
constexpr HRESULT kElementoInexistente = oleaut::hr(0x800A0154);

struct ValorDelSistema {
    const char* pszNombre;
    long nCodigo;
};
constexpr ValorDelSistema kValoresDelSistema[] = {{"FECHA", 2}, {"HORA", 1}, {"USUARIO", 3}};

oleaut::Variant Campo(const ado::Recordset& rs, const char* pszCampo) {
    return rs.Fields(QString::fromLatin1(pszCampo)).Value();
}
QString Texto(const ado::Recordset& rs, const char* pszCampo) {
    return oleaut::toBstr(Campo(rs, pszCampo));
}
void Poner(const ado::Recordset& rs, const char* pszCampo, const oleaut::Variant& valor) {
    rs.Fields(QString::fromLatin1(pszCampo)).SetValue(valor);
}

ado::Recordset FilaDeVariable(long nVariable) {
    ado::Recordset rs = deVars().Open(QStringLiteral("VAR_VARIABLE"));
    rs.SetFilter(QStringLiteral("var_variable = %1").arg(nVariable));
    return rs;
}

}  // namespace

void frmVariable::Form_Load() {
    for (const ValorDelSistema& v : kValoresDelSistema)
        lbValoresDelSistema->AddItem(QString::fromLatin1(v.pszNombre), v.nCodigo);
    tabDatos->setCurrentIndex(0);
    m_bCancelo = true;
    if (m_nVariable >= 0) {
        if (!LeerVariable()) return;
    } else {
        optTipo->SetValue(0);
        txtDato1->SetText(QString());
        txtObservacion->SetText(QString());
    }
    CargarGrupos();
    CargarFormatos();
}

bool frmVariable::LeerVariable() {
    ado::Recordset rs;
    try {
        rs = FilaDeVariable(m_nVariable);
        if (!rs.adoEOF()) {
            txtNombre->SetText(Trim(Texto(rs, "var_nombre")));
            const int nTipo = oleaut::toI2(Campo(rs, "var_tipo"));
            if (nTipo < 1 || nTipo > optTipo->Count())
                throw oleaut::AutomationError(
                    kElementoInexistente, QStringLiteral("optTipo"),
                    QStringLiteral("El elemento de la matriz de controles '%1' no existe")
                        .arg(nTipo - 1));
            optTipo->SetValue(nTipo - 1);
            chkMultiple->setChecked(oleaut::toBool(Campo(rs, "var_multiple")));
            txtDato1->SetText(Trim(Texto(rs, "var_dato1")));
            if (nTipo == kTipoSistema) {
                const oleaut::Variant dato2 = Campo(rs, "var_dato2");
                const QString strCodigo = dato2.isNull() ? QString() : Trim(oleaut::toBstr(dato2));
                for (int i = 0; i < lbValoresDelSistema->ListCount(); ++i)
                    if (QString::number(lbValoresDelSistema->ItemData(i)) == strCodigo)
                        lbValoresDelSistema->SetListIndex(i);
            } else {
                txtDato2->SetText(Trim(Texto(rs, "var_dato2")));
            }
            txtObservacion->SetText(Trim(Texto(rs, "var_observacion")));
            const oleaut::Variant radidar = Campo(rs, "var_radidar");
            if (!radidar.isNull()) cbRadidar->SetText(Trim(oleaut::toBstr(radidar)));
        }
        rs.Close();
        return true;
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo leer variable"));
        CerrarSiAbierto(rs);
        return false;
    }
}

void frmVariable::CargarFormatos() {
    ado::Recordset rs;
    try {
        rs = deVars().Open(QStringLiteral("VAR_RADIDAR"));
        for (; !rs.adoEOF(); rs.MoveNext()) cbRadidar->AddItem(Trim(Texto(rs, "var_nombre")));
        rs.Close();
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo leer lista de formatos"));
        CerrarSiAbierto(rs);
    }
}

void frmVariable::cmdAceptar_Click() {
    if (!Validar()) return;
    GuardarVariable();
}

bool frmVariable::Validar() {
    txtNombre->SetText(Trim(txtNombre->Text()));
    if (txtNombre->Text().isEmpty()) {
        forms::SetFocus(txtNombre);
        forms::MsgBox(QStringLiteral("Debe Indicar un nombre para la variable"),
                      forms::vbInformation);
        return false;
    }
    if (m_nTipo != kTipoAplicacion && m_nTipo != kTipoSistema) {
        txtDato1->SetText(Trim(txtDato1->Text()));
        if (txtDato1->Text().isEmpty()) {
            tabDatos->setCurrentIndex(0);
            forms::SetFocus(txtDato1);
            forms::MsgBox(QStringLiteral("Debe indicar un texto"), forms::vbInformation);
            return false;
        }
    }
    return true;
}

void frmVariable::GuardarVariable() {
    ado::Recordset rs;
    try {
        long nClave = m_nVariable;
        if (m_nVariable >= 0) {
            rs = FilaDeVariable(m_nVariable);
            if (rs.adoEOF()) {
                rs.Close();
                forms::MsgBox(QStringLiteral("No se pude modificar la variable, pues está fue "
                                             "borrada por otra estación"),
                              forms::vbInformation);
                return;
            }
        } else {
            nClave = ProximaVariable(deVars());
            rs = deVars().Open(QStringLiteral("VAR_VARIABLE"));
            rs.AddNew();
            Poner(rs, "var_variable", oleaut::Variant(std::int32_t(nClave)));
        }
        Poner(rs, "var_nombre", oleaut::Variant(txtNombre->Text()));
        Poner(rs, "var_tipo", oleaut::Variant(std::int16_t(m_nTipo)));
        Poner(rs, "var_multiple", oleaut::Variant(std::int16_t(chkMultiple->isChecked() ? 1 : 0)));
        Poner(rs, "var_dato1", oleaut::Variant(txtDato1->Text()));
        Poner(
            rs, "var_dato2",
            oleaut::Variant(m_nTipo == kTipoSistema ? QString::number(lbValoresDelSistema->ItemData(
                                                          lbValoresDelSistema->ListIndex()))
                                                    : txtDato2->Text()));
        Poner(rs, "var_observacion", oleaut::Variant(txtObservacion->Text()));
        Poner(rs, "var_radidar", oleaut::Variant(Trim(cbRadidar->Text())));
        rs.Update();
        rs.Close();

        std::vector<int> grupos;
        for (int i = 0; i < lbGruposSel->ListCount(); ++i)
            grupos.push_back(static_cast<int>(lbGruposSel->ItemData(i)));
        ReescribirGrupos(deVars(), nClave, grupos);

        m_nVariable = nClave;
        m_bCancelo = false;
        Hide();
    } catch (...) {
        MostrarError(QStringLiteral("No se pudo agregar variable"));
        CerrarSiAbierto(rs);
    }
}
