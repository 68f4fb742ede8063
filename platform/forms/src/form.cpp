#include "forms/form.h"

#include "framework/interaction.h"

#include <QPushButton>

namespace forms {

Form::Form(QWidget* owner) : QDialog(owner) {}

void Form::Load() {
    if (m_loaded) return;
    m_loaded = true;
    Form_Load();
}

int Form::Show(QWidget* owner) {
    if (owner && owner != parentWidget()) setParent(owner, windowFlags());
    Load();
    setModal(true);
    return framework::InteractionService::runModal(*this);
}

void Form::Hide() {
    done(framework::IDOK);
}

void Form::SetDefaultButton(QPushButton* button) {
    button->setDefault(true);
}

void Form::SetCancelButton(QPushButton* button) {
    m_cancel = button;
}

void Form::reject() {
    if (m_cancel && m_cancel->isEnabled()) {
        m_cancel->click();
        return;
    }
    done(framework::IDCANCEL);
}

}  // namespace forms
