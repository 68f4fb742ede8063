#include "framework/frame.h"
#include "framework/resources.h"

#include <QFontMetrics>

namespace framework {

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent) {}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    for (Pane& p : m_panes) delete p.label;
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        Pane pane{ids[i], nullptr, QString(), true};
        if (ids[i] != ID_SEPARATOR) {
            pane.text = LoadString(ids[i]);
            pane.label = new QLabel(this);
            pane.label->setFrameShape(QFrame::Panel);
            pane.label->setFrameShadow(QFrame::Sunken);
            const int width = QFontMetrics(pane.label->font()).horizontalAdvance(pane.text);
            pane.label->setMinimumWidth(width + 2 * pane.label->frameWidth() + 4);
            addPermanentWidget(pane.label);
            apply(pane);
        }
        m_panes.push_back(pane);
    }
    return TRUE;
}

int CStatusBar::CommandToIndex(UINT id) const {
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == id) return static_cast<int>(i);
    return -1;
}

QString CStatusBar::GetPaneText(int index) const {
    if (index < 0 || index >= static_cast<int>(m_panes.size())) return QString();
    if (m_panes[index].id == ID_SEPARATOR) return currentMessage();
    return m_panes[index].text;
}

void CStatusBar::SetPaneText(int index, const QString& text) {
    if (index < 0 || index >= static_cast<int>(m_panes.size())) return;
    Pane& pane = m_panes[index];
    if (pane.id == ID_SEPARATOR) {
        showMessage(text);
        return;
    }
    pane.text = text;
    apply(pane);
}

BOOL CStatusBar::IsPaneEnabled(int index) const {
    return index >= 0 && index < static_cast<int>(m_panes.size()) && m_panes[index].enabled;
}

QLabel* CStatusBar::GetPaneWidget(int index) const {
    if (index < 0 || index >= static_cast<int>(m_panes.size())) return nullptr;
    return m_panes[index].label;
}

void CStatusBar::apply(Pane& pane) {
    if (!pane.label) return;
    // A disabled pane shows no text, as the lock indicators do while their key is off.
    const QString shown = pane.enabled ? pane.text : QString();
    if (pane.label->text() != shown) pane.label->setText(shown);
}

void CStatusBar::OnUpdateCmdUI(CCmdTarget* target) {
    for (Pane& pane : m_panes) {
        if (pane.id == ID_SEPARATOR) continue;
        CCmdUI ui(pane.id);
        // A pane that nobody updates, such as the caret's line once the last document closed,
        // shows nothing rather than what it showed last.
        const bool handled = target->OnCmdMsg(pane.id, CN_UPDATE_COMMAND_UI, &ui);
        pane.enabled = handled && ui.m_enabled.value_or(true);
        if (ui.m_text) pane.text = *ui.m_text;
        apply(pane);
    }
}

}  // namespace framework
