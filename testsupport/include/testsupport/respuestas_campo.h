#pragma once
// The author's answer to the field dialog, for the tests of the field insertion.

#include "dialogs/CampoDlg.h"

#include "testsupport/controles_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QListWidget>

#include <functional>

// Chooses the category and the field, sets the two boxes and presses Aceptar.
inline std::function<int(QDialog&)> RespuestaCampo(const QString& categoria, const QString& campo,
                                                   bool ignorar = false, bool sensible = false) {
    return [=](QDialog& d) {
        auto& dlg = dynamic_cast<CCampoDlg&>(d);
        EXPECT_TRUE(prueba::Elegir(dlg.m_lstCategorias, categoria)) << qPrintable(categoria);
        EXPECT_TRUE(prueba::Elegir(dlg.m_lstCampos, campo)) << qPrintable(campo);
        dlg.m_chkIgnorarPrimeraVez->setChecked(ignorar);
        dlg.m_chkTextoSensible->setChecked(sensible);
        return prueba::Pulsar(dlg, "Aceptar");
    };
}
