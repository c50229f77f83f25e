#include "browser/web_browser.h"

#include <filesystem>

#include "browser/file_uri.h"
#include "browser/navigate2.h"

namespace browser {
namespace {

// A page that kills its process again this soon after it was reloaded is
// left on WebKit's own error page.
constexpr gint64 kReloadAgainAfterUs = 30 * G_USEC_PER_SEC;

std::string currentFolder() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

// The program writes nothing, so a page can start no download.
void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) { webkit_download_cancel(download); }

bool savesOrOpensAWindow(WebKitContextMenuAction action) {
  switch (action) {
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK: return true;
    default: return false;
  }
}

gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  for (GList* item = items; item != nullptr; item = item->next) {
    auto* menuItem = static_cast<WebKitContextMenuItem*>(item->data);
    if (savesOrOpensAWindow(webkit_context_menu_item_get_stock_action(menuItem)))
      webkit_context_menu_remove(menu, menuItem);
  }
  g_list_free(items);
  return FALSE;
}

// The window is the program's only one: a link for a new window opens in it.
GtkWidget* onCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer) {
  webkit_web_view_load_request(view, webkit_navigation_action_get_request(action));
  return nullptr;
}

void onWebProcessTerminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  auto* lastReload = static_cast<gint64*>(data);
  const gint64 now = g_get_monotonic_time();
  if (*lastReload != 0 && now - *lastReload < kReloadAgainAfterUs) return;
  *lastReload = now;
  webkit_web_view_reload(view);
}

// A page busy in a script would keep its process running after the program.
void onDestroy(GtkWidget* view, gpointer) { webkit_web_view_terminate_web_process(WEBKIT_WEB_VIEW(view)); }

}  // namespace

WebBrowser::WebBrowser() {
  // The program writes nothing: no cache, cookies or storage on disk.
  WebKitWebContext* context = webkit_web_context_new_ephemeral();
  g_signal_connect(context, "download-started", G_CALLBACK(onDownloadStarted), nullptr);
  view_ = webkit_web_view_new_with_context(context);
  g_object_unref(context);
  // Never composited on the GPU: about 65 MB less PSS and 70 ms sooner painted than the default.
  WebKitSettings* settings = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view_));
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // The window keeps its fixed width: a page cannot take the screen.
  webkit_settings_set_enable_fullscreen(settings, FALSE);
  g_signal_connect(view_, "context-menu", G_CALLBACK(onContextMenu), nullptr);
  g_signal_connect(view_, "create", G_CALLBACK(onCreate), nullptr);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(onWebProcessTerminated), &lastCrashReload_);
  g_signal_connect(view_, "destroy", G_CALLBACK(onDestroy), nullptr);
  // The print dialog would record the printed page among GTK's recent files.
  g_object_set(gtk_settings_get_default(), "gtk-recent-files-enabled", FALSE, nullptr);
  g_object_ref_sink(view_);
}

WebBrowser::~WebBrowser() {
  g_signal_handlers_disconnect_by_data(view_, &lastCrashReload_);
  g_object_unref(view_);
}

forms::Variant WebBrowser::invoke(forms::DispatchId id, std::span<const forms::Variant> args) {
  const std::u16string& path = navigate2Path(id, args);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view_), fileUriFromPath(path, currentFolder()).c_str());
  return forms::Variant{0.0f};
}

std::unique_ptr<forms::gtk::GtkComponent> createWebBrowser() { return std::make_unique<WebBrowser>(); }

}  // namespace browser
