/*
 * Keeps the end request, its handler, the title and the test clock in process-wide variables
 * without any locking.
 */
#include "platform/core/appservices.h"

namespace zelvo {

namespace {
bool g_terminate = false;
std::function<void()> g_handler;
QDateTime g_fixed;
QString g_title;
}  // namespace

void Application::terminate() {
  g_terminate = true;
  if (g_handler) g_handler();
}
bool Application::terminateRequested() { return g_terminate; }
void Application::resetTerminate() { g_terminate = false; }
void Application::setTerminateHandler(std::function<void()> handler) {
  g_handler = std::move(handler);
  // A request made earlier is delivered at once. The flag stays set, so a handler installed later
  // is called as well.
  if (g_terminate && g_handler) g_handler();
}

void Application::setTitle(const QString& title) { g_title = title; }
QString Application::title() { return g_title; }

QDateTime Clock::now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
void Clock::setFixed(const QDateTime& moment) { g_fixed = moment; }

}  // namespace zelvo
