# System sources: list them in PLATFORM_SYSTEM_SOURCES (ImGui backend in PLATFORM_EXTRA_SOURCES/LIBS).
