extends Spatial
# The house peer-export wrote, drawn along the benchmark's path with the lights our renderer chose for
# each frame, and timed as `dreadhouse --benchmark` times its frames. Arguments (after the engine's):
#   --data=FILE.bin       what peer-export wrote (default res://house.bin)
#   --shot=FILE.png       instead of timing: the picture at frame --frame=N (default 0)
# Prints one line: "godot DRIVER, WxH 3-D view in WxH, RENDERER: fps MEDIAN p1 LOW frame-ms P99".

const ANY_FLOOR := -1000
const CAMERA_FLOATS := 13
const LIGHT_FLOATS := 13
# Frames drawn untimed first, spread over the path, so that every shader the path needs is compiled.
const WARM_FRAMES := 60

var _file := File.new()
var _frames := 0
var _mesh_count := 0
var _slots := 0
var _cameras: PoolRealArray
var _lights: PoolRealArray
var _camera := Camera.new()
var _floors := {}  # floor number: the Spatial holding its meshes
var _omni := []
var _spot := []
var _times := []
var _step := 0
var _last_usec := 0
var _shot := ""
var _shot_frame := 0


func _arg(name: String, default: String) -> String:
	for a in OS.get_cmdline_args():
		if a.begins_with("--" + name + "="):
			return a.substr(name.length() + 3)
	return default


func _ready() -> void:
	var data := _arg("data", "res://house.bin")
	_shot = _arg("shot", "")
	_shot_frame = int(_arg("frame", "0"))
	if _file.open(data, File.READ) != OK:
		printerr("bench.gd: cannot read ", data)
		get_tree().quit(1)
		return
	var header: PoolIntArray = _file.get_var()
	var view := Vector2(header[1], header[2])
	_frames = header[5]
	_slots = header[6]
	# The 3-D view drawn at its own size and scaled to the window, as ours is.
	OS.window_size = Vector2(header[3], header[4])
	get_tree().set_screen_stretch(SceneTree.STRETCH_MODE_VIEWPORT, SceneTree.STRETCH_ASPECT_KEEP, view)
	_environment(_file.get_var())
	var materials := _materials()
	var meshes := _meshes(materials)
	_nodes(meshes, _file.get_var(), _file.get_var())
	_nodes(meshes, _file.get_var(), _file.get_var())
	_cameras = _file.get_var()
	_lights = _file.get_var()
	_file.close()
	add_child(_camera)
	_camera.current = true
	for i in _slots:
		var omni := OmniLight.new()
		var spot := SpotLight.new()
		add_child(omni)
		add_child(spot)
		_omni.append(omni)
		_spot.append(spot)
	_show(_shot_frame if _shot != "" else 0)


func _environment(mood: PoolRealArray) -> void:
	var env := Environment.new()
	env.background_mode = Environment.BG_COLOR
	env.background_color = Color(mood[3], mood[4], mood[5])
	env.ambient_light_color = Color(mood[0], mood[1], mood[2])
	env.ambient_light_energy = 1.0
	env.ambient_light_sky_contribution = 0.0  # the dim light is the colour alone: there is no sky
	env.fog_enabled = true
	env.fog_color = Color(mood[3], mood[4], mood[5])
	env.fog_depth_enabled = true
	env.fog_depth_begin = mood[6]
	env.fog_depth_end = mood[7]
	env.fog_height_enabled = false
	var world_env := WorldEnvironment.new()
	world_env.environment = env
	add_child(world_env)


# Per material its texture (the colour's factor, halved: twice it is the factor) and its shine; then a
# stock material per look (material, glow, blended).
func _materials() -> Array:
	var counts: PoolIntArray = _file.get_var()
	var size: int = counts[1]
	var textures := []
	var shines := []
	for i in counts[0]:
		shines.append(_file.get_var())
		var image := Image.new()
		image.create_from_data(size, size, false, Image.FORMAT_RGBA8, _file.get_var())
		image.generate_mipmaps()
		var texture := ImageTexture.new()
		texture.create_from_image(image)
		textures.append(texture)
	var gles3 := OS.get_current_video_driver() == OS.VIDEO_DRIVER_GLES3
	# Twice the texel, in the colour space the driver shades in.
	var factor: float = 2.0 if not gles3 else pow(2.0, 1.0 / 2.2)
	var looks: PoolIntArray = _file.get_var()
	var materials := []
	for l in range(0, looks.size(), 5):
		var shine: PoolRealArray = shines[looks[l]]
		var m := SpatialMaterial.new()
		m.albedo_texture = textures[looks[l]]
		m.albedo_color = Color(factor, factor, factor)
		m.vertex_color_use_as_albedo = true
		m.vertex_color_is_srgb = true
		m.metallic_specular = clamp(shine[0] * 2.0, 0.0, 1.0)
		m.roughness = sqrt(2.0 / (shine[1] + 2.0))
		if shine[2] > 0.0:
			m.rim_enabled = true
			m.rim = shine[2]
			m.rim_tint = 1.0
		if looks[l + 1] > 0 or looks[l + 2] > 0 or looks[l + 3] > 0:
			m.emission_enabled = true
			m.emission = Color8(looks[l + 1], looks[l + 2], looks[l + 3])
			m.emission_energy = 1.6
		if looks[l + 4] != 0:
			m.flags_transparent = true
		materials.append(m)
	_mesh_count = counts[2]
	return materials


func _meshes(materials: Array) -> Array:
	var meshes := []
	for i in _mesh_count:
		var mesh := ArrayMesh.new()
		var surfaces: PoolIntArray = _file.get_var()
		for s in surfaces[0]:
			var look: PoolIntArray = _file.get_var()
			var arrays := []
			arrays.resize(Mesh.ARRAY_MAX)
			arrays[Mesh.ARRAY_VERTEX] = _file.get_var()
			arrays[Mesh.ARRAY_NORMAL] = _file.get_var()
			arrays[Mesh.ARRAY_TEX_UV] = _file.get_var()
			arrays[Mesh.ARRAY_COLOR] = _file.get_var()
			arrays[Mesh.ARRAY_INDEX] = _file.get_var()
			mesh.add_surface_from_arrays(Mesh.PRIMITIVE_TRIANGLES, arrays)
			mesh.surface_set_material(s, materials[look[0]])
		meshes.append(mesh)
	return meshes


func _nodes(meshes: Array, ids: PoolIntArray, transforms: PoolRealArray) -> void:
	for n in ids.size() / 2:
		var floor_number: int = ids[2 * n + 1]
		if not _floors.has(floor_number):
			var holder := Spatial.new()
			add_child(holder)
			_floors[floor_number] = holder
		var instance := MeshInstance.new()
		instance.mesh = meshes[ids[2 * n]]
		var t: int = 12 * n
		instance.transform = Transform(
			Vector3(transforms[t], transforms[t + 1], transforms[t + 2]),
			Vector3(transforms[t + 3], transforms[t + 4], transforms[t + 5]),
			Vector3(transforms[t + 6], transforms[t + 7], transforms[t + 8]),
			Vector3(transforms[t + 9], transforms[t + 10], transforms[t + 11]))
		_floors[floor_number].add_child(instance)


# Frame i of the path: the camera, the floors it sees (its own and the ones above and below, as our
# renderer draws), the lights chosen for it.
func _show(i: int) -> void:
	var c := i * CAMERA_FLOATS
	var position := Vector3(_cameras[c], _cameras[c + 1], _cameras[c + 2])
	var forward := Vector3(_cameras[c + 3], _cameras[c + 4], _cameras[c + 5])
	var up := Vector3(_cameras[c + 6], _cameras[c + 7], _cameras[c + 8])
	_camera.fov = _cameras[c + 9]
	_camera.near = _cameras[c + 10]
	_camera.far = _cameras[c + 11]
	_camera.look_at_from_position(position, position + forward, up)
	var floor_number := int(_cameras[c + 12])
	for f in _floors:
		_floors[f].visible = f == ANY_FLOOR or abs(f - floor_number) <= 1
	for s in _slots:
		var l: int = (i * _slots + s) * LIGHT_FLOATS
		var spot: bool = _lights[l] > 0.5
		var range_m: float = _lights[l + 11]
		var omni: OmniLight = _omni[s]
		var cone: SpotLight = _spot[s]
		omni.visible = range_m > 0.0 and not spot
		cone.visible = range_m > 0.0 and spot
		var light: Light = cone if spot else omni
		if range_m <= 0.0:
			continue
		var at := Vector3(_lights[l + 1], _lights[l + 2], _lights[l + 3])
		var towards := Vector3(_lights[l + 4], _lights[l + 5], _lights[l + 6])
		light.light_color = Color(_lights[l + 7], _lights[l + 8], _lights[l + 9])
		light.light_energy = _lights[l + 10]
		if spot:
			var side: Vector3 = Vector3.UP if abs(towards.y) < 0.99 else Vector3.RIGHT
			cone.look_at_from_position(at, at + towards, side)
			cone.spot_range = range_m
			cone.spot_angle = _lights[l + 12] * 0.5
			cone.spot_attenuation = 2.0
		else:
			omni.translation = at
			omni.omni_range = range_m
			omni.omni_attenuation = 2.0


func _process(_delta: float) -> void:
	if _frames == 0:
		return
	if _shot != "":
		_step += 1
		if _step == 5:  # a few frames, so that the picture is the settled one
			var image := get_viewport().get_texture().get_data()
			image.flip_y()
			image.save_png(_shot)
			get_tree().quit()
		return
	var now := OS.get_ticks_usec()
	if _step < WARM_FRAMES:
		_show((_step * _frames) / WARM_FRAMES)
	else:
		var i := _step - WARM_FRAMES
		if i > 0:
			_times.append((now - _last_usec) / 1000000.0)
		if i == _frames:
			_report()
			return
		_show(i)
	_last_usec = now
	_step += 1


# As the benchmark's figures: the median frame and the 99th percentile one, by nearest rank.
func _rank(sorted: Array, percent: float) -> float:
	var rank := int(ceil(percent / 100.0 * sorted.size()))
	return sorted[clamp(rank, 1, sorted.size()) - 1]


func _report() -> void:
	_times.sort()
	var median := _rank(_times, 50.0)
	var slow := _rank(_times, 99.0)
	var driver: String = "GLES3" if OS.get_current_video_driver() == OS.VIDEO_DRIVER_GLES3 else "GLES2"
	var view := get_viewport().size
	print("godot %s, %dx%d 3-D view in %dx%d, %s: fps %.1f p1 %.1f frame-ms %.1f" % [
		driver, view.x, view.y, OS.window_size.x, OS.window_size.y, VisualServer.get_video_adapter_name(),
		1.0 / median, 1.0 / slow, slow * 1000.0])
	get_tree().quit()
