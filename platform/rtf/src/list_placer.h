#pragma once
// How both readers turn list paragraphs into the model's lists: consecutive paragraphs of one
// kind of list form one list; a paragraph of another kind, or a gap, starts a new one.

#include "terdoc/formats.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

namespace rtf {

class ListPlacer {
public:
    void place(const QTextBlock& block, terdoc::ListKind kind) {
        if (kind == terdoc::ListKind::None) return;
        const int number = block.blockNumber();
        if (m_list && m_kind == kind && m_lastBlock == number - 1) {
            m_list->add(block);
        } else {
            QTextListFormat format;
            format.setStyle(kind == terdoc::ListKind::Bullet ? QTextListFormat::ListDisc
                                                             : QTextListFormat::ListDecimal);
            format.setIndent(0);
            QTextCursor cursor(block);
            m_list = cursor.createList(format);
            m_kind = kind;
        }
        m_lastBlock = number;
    }

private:
    // Qt deletes a list whose last paragraph goes (a reader merges an empty paragraph into the
    // one before a table or frame).
    QPointer<QTextList> m_list;
    int m_lastBlock = -1;
    terdoc::ListKind m_kind = terdoc::ListKind::None;
};

}  // namespace rtf
