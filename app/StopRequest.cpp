#include "app/StopRequest.h"

#include <unistd.h>

#include <csignal>
#include <ctime>

namespace app {

namespace {

volatile std::sig_atomic_t stopSignal = 0;
timer_t graceTimer{};
bool timerReady = false;

void EndNow(int) {
  _exit(128 + (stopSignal ? stopSignal : SIGTERM));
}

void OnStopSignal(int signal) {
  if (stopSignal) EndNow(signal);
  stopSignal = signal;
  if (!timerReady) {
    alarm(1);
    return;
  }
  // timer_settime may be called from a signal handler; the grace ends with SIGALRM.
  itimerspec grace{};
  grace.it_value.tv_sec = static_cast<time_t>(StopRequest::kGraceSeconds);
  grace.it_value.tv_nsec = static_cast<long>(
      (StopRequest::kGraceSeconds - static_cast<double>(grace.it_value.tv_sec)) * 1e9);
  timer_settime(graceTimer, 0, &grace, nullptr);
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // Interrupted calls resume as they would without the handler; the grace timer ends whatever
  // does not come back.
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void StopRequest::Install() {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGALRM;
  timerReady = timer_create(CLOCK_MONOTONIC, &event, &graceTimer) == 0;
  Handle(SIGALRM, EndNow);
  Handle(SIGINT, OnStopSignal);
  Handle(SIGTERM, OnStopSignal);
}

bool StopRequest::Requested() {
  return stopSignal != 0;
}

int StopRequest::ExitCode() {
  return stopSignal ? 128 + stopSignal : 0;
}

}  // namespace app
