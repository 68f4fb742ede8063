#include "app/QNEditorDocTemplate.h"

#include "framework/resources.h"

CQNEditorDocTemplate::CQNEditorDocTemplate(UINT nIDResource, UINT nIDMenuResource,
                                           DocumentFactory document, FrameFactory frame,
                                           ViewFactory view)
    : framework::CMultiDocTemplate(nIDResource, std::move(document), std::move(frame),
                                   std::move(view)) {
    if (m_nMenuShared == 0 && !framework::FindMenuResource(nIDMenuResource).empty()) {
        m_nMenuShared = nIDMenuResource;
        if (m_nAccelTable == 0 && !framework::FindAcceleratorResource(nIDMenuResource).empty())
            m_nAccelTable = nIDMenuResource;
    }
}
