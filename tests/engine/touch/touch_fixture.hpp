// A small world for touch tests: a camera at the origin showing 10 x 10 world units on a 100 x 100 pixel
// viewport (10 pixels a unit, screen y down), the touch input installed, and a log that records the events
// fired.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/event.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/touch_input.hpp"

namespace eng::touch_test {

struct TouchWorld {
  World world;
  Scene& scene = world.CreateScene("Test");
  TouchInput& touch = world.Install<TouchInput>(world);
  Camera* camera = nullptr;
  std::vector<std::string> log;

  TouchWorld() {
    Object& cam = world.CreateObject("camera");
    cam.SetLocalPosition({0, 0, -10});
    camera = &cam.Add<Camera>();
    camera->orthographicSize = 5;
    touch.SetCamera(camera);
    touch.SetViewport({100, 100});
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60);
  }
  Vec2 Px(Vec2 world) const { return touch.WorldToScreen(world); }

  Object& Box(std::string name, Vec2 at, Vec2 size = {2, 2}, Object* parent = nullptr) {
    Object& o = world.CreateObject(std::move(name), parent);
    o.SetPosition({at, 0});
    o.Add<BoxCollider>().size = size;
    return o;
  }

  // Records "tag:object" (and ":finger" when one is handed over) each time the event fires.
  void Record(Event& e, std::string tag) {
    e.AddListener([this, tag](const EventArgs& a) {
      std::string line = tag + ":" + (a.object ? a.object->Name() : "-");
      if (a.finger >= 0) line += ":" + std::to_string(a.finger);
      log.push_back(line);
    });
  }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  // Finger 0 through the whole path of a drag, one frame per step.
  void Drag(Vec2 fromWorld, Vec2 toWorld, int finger = 0) {
    touch.PointerDown(finger, Px(fromWorld));
    Step();
    touch.PointerMove(finger, Px(Lerp(fromWorld, toWorld, 0.5f)));
    Step();
    touch.PointerMove(finger, Px(toWorld));
    Step();
    touch.PointerUp(finger, Px(toWorld));
    Step();
  }
};

struct TouchFixture : ::testing::Test, TouchWorld {};

using Log = std::vector<std::string>;

}  // namespace eng::touch_test
