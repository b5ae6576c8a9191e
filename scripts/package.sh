unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
#unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
!unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
#unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
#unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
1unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
,unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
:unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
#unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
;unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
wunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
,unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
zunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
#unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
,unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
xunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
zunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
2unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
5unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
1unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
1unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
wunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
0unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
wunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
#unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
wunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
:unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
#unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
wunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
,unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
wunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
*unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
*unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
*unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
zunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
xunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
|unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
2unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
>unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
|unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
xunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
&unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
{unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Junit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
:unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
2unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
}unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
*unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
*unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
zunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
(unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
)unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
'unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
'unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Xunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
xunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
*unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
_unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
Lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
zunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
\unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
vunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
munit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
zunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
funit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
=unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
2unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
5unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
|unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
/unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
runit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
yunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
.unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
xunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
|unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
-unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
1unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
punit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
gunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
sunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
bunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
lunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
aunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
hunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
cunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
kunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
eunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
dunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
iunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
nunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
 unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
$unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
ounit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
uunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
tunit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
"unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"

unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
