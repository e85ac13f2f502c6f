// std::call_once passes its function through two thread-local variables. GCC built its library with emulated
// thread-local storage and Clang uses the native kind, so they and their one reader are defined again here.

namespace std
{

__thread void* __once_callable;
__thread void (*__once_call)();

extern "C" void __once_proxy()
{
    __once_call();
}

} // namespace std
