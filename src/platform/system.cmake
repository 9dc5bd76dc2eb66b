# System sources: event loop, windows, input, music and sound effects, error box, program start.
list(APPEND PLATFORM_SYSTEM_SOURCES
     clock.cpp
     errors.cpp
     event_loop.cpp
     form.cpp
     input.cpp
     error_box.cpp
     program_start.cpp
     sdl_keys.cpp
     sdl_devices.cpp
     sdl_presenter.cpp
     sdl_dialog.cpp
     sdl_window_system.cpp
     sdl_audio_device.cpp
     sdl_music.cpp
     sdl_sound_effects.cpp)

# Dear ImGui's SDL_Renderer backend ships as source only; its SDL platform backend and the core
# are in libimgui.a. Third-party code: built without our warning set.
set(IMGUI_SDLRENDERER_SOURCE /usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp)
set(PLATFORM_EXTRA_SOURCES ${IMGUI_SDLRENDERER_SOURCE})
set_source_files_properties(${IMGUI_SDLRENDERER_SOURCE} PROPERTIES COMPILE_OPTIONS "-w"
                            INCLUDE_DIRECTORIES "/usr/include/imgui;/usr/include/imgui/backends")
set(PLATFORM_EXTRA_LIBS PkgConfig::IMGUI)
