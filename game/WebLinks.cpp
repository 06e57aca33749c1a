#include "WebLinks.h"

#include <wx/utils.h>

#include "SiteUrl.h"

wxString siteUrl()
{
    return wxString::FromUTF8(gridmoorSiteUrl);
}

wxString webPageUrl(WebPage page)
{
    // The query strings name the version and where the visit came from.
    switch (page) {
    case WebPage::CheckUpdates: return siteUrl() + wxT("?updatever=1.0");
    case WebPage::VisitSite: return siteUrl() + wxT("?ref=pc1");
    }
    return siteUrl();
}

void openInDefaultBrowser(const wxString& url)
{
    wxLaunchDefaultBrowser(url, 0);
}
