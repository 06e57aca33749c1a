#ifndef GRIDMOOR_WEBLINKS_H
#define GRIDMOOR_WEBLINKS_H

// The two pages of the product web site that the game opens.

#include <functional>

#include <wx/string.h>

enum class WebPage {
    CheckUpdates, // "Check for Updates" on the help page
    VisitSite,    // the link on the game screen
};

// The site's start page, as the build was configured (-DSiteUrl=...).
wxString siteUrl();

// The full address of a page: the site's start page and its query string.
wxString webPageUrl(WebPage page);

// Hands a URL to the player's default browser; whether one opened is not
// looked at.
void openInDefaultBrowser(const wxString& url);

// How a frame opens the web links' pages, given to it when it is made: the
// default browser for the player, a recorder for a test.
using PageOpener = std::function<void(const wxString& url)>;

#endif
