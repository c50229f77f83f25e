// The least GTK 3 program with a window like Mevo's: undecorated, of a given
// size and place, filled with one colour.
//
// usage: gtk_window X Y WIDTH HEIGHT
#include <gtk/gtk.h>
#include <stdlib.h>

static gboolean fill(GtkWidget* widget, cairo_t* cr, gpointer unused) {
  (void)widget;
  (void)unused;
  cairo_set_source_rgb(cr, 0x2E / 255.0, 0x8B / 255.0, 0x57 / 255.0);
  cairo_paint(cr);
  return TRUE;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    g_printerr("usage: gtk_window X Y WIDTH HEIGHT\n");
    return 2;
  }
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_window_set_default_size(GTK_WINDOW(window), atoi(argv[3]), atoi(argv[4]));
  gtk_window_move(GTK_WINDOW(window), atoi(argv[1]), atoi(argv[2]));
  gtk_widget_set_app_paintable(window, TRUE);
  g_signal_connect(window, "draw", G_CALLBACK(fill), NULL);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
